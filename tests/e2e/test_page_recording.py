"""A recording saved in the page, replayed in the desktop window: the window
plays the same game, so its own recording holds the same states."""

from pathlib import Path

from test_recording import recorded_states, verify

# Saved from the page by the browser test's way of playing: moves, keypad
# keys, a hidden page's leap, the ball at its fastest until the game was
# over, then END.
PAGE_RECORDING = Path(__file__).parent / "page-recording.txt"


def test_a_page_recording_replayed_in_the_window_records_the_same_states(start_game, build_dir, tmp_path):
    replay_recording = tmp_path / "replay.txt"
    replay = start_game("--replay", PAGE_RECORDING, "--record", replay_recording)
    status = replay.wait_exit(60)
    assert status == 0, replay.stderr
    assert recorded_states(replay_recording) == recorded_states(PAGE_RECORDING)
    status, told = verify(build_dir, replay_recording)
    assert status == 0, told

"""Sessions recorded on Wayland verify in the headless driver, a maximize by
the frame's button among them; a minimize is not reported to a Wayland
client, so the recording has none."""

import pytest

import screen
from game_window import GameWindow
from test_recording import (ended, game_over_recording, lines_of, play_randomly,
                            test_a_full_disk_is_told_once_and_the_game_goes_on, test_a_game_over_and_end_verify,
                            test_a_replay_in_the_window_ends_where_the_recording_ends,
                            test_a_session_of_random_moves_and_keys_verifies, verify)
from xsession import wait_until

pytestmark = pytest.mark.wayland


@pytest.fixture(scope="module")
def frame_recording(module_game_starter, desktop, design, tmp_path_factory):
    """A session of moves, a maximize by the frame's button and a minimize,
    ended from outside as a logout does."""
    recording = tmp_path_factory.mktemp("frame") / "game.txt"
    game = GameWindow(module_game_starter("--record", recording), desktop, design)
    play_randomly(game, desktop, 4, moves=10, keys=False)
    desktop.set_maximized(game.form1, True)
    desktop.park_pointer()
    wait_until(lambda: game.refresh_client().size == screen.GAME_CLIENT and not desktop.maximized(game.form1), 5)
    play_randomly(game, desktop, 5, moves=10, keys=False)
    desktop.minimize(game.form1)
    wait_until(lambda: desktop.client(game.form1).map_state == "IsUnMapped", 5)
    game.process.process.terminate()
    ended(game)
    return recording


def test_a_maximize_by_the_frames_button_verifies(frame_recording, build_dir):
    lines = lines_of(frame_recording)
    assert any(line.startswith("window Form1 maximize ") for line in lines)
    assert not any(line.startswith("window Form1 minimize") for line in lines)
    assert lines[-2] == "close Form1"
    status, told = verify(build_dir, frame_recording)
    assert status == 0, told

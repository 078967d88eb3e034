"""Real sessions recorded with --record and replayed in the headless driver
with alienball-sim --verify: the driver must play the very same game, tick
for tick. And --replay of a recording must end where the recording ends."""

import random
import subprocess
import time
from pathlib import Path

import pytest

import screen
from game_window import GameWindow
from xsession import wait_until


def recorded_session(start_game, desktop, design, recording, *args, env=None):
    """A game recording into RECORDING whose Form1 has shown."""
    return GameWindow(start_game("--record", recording, *args, env=env), desktop, design)


def verify(build_dir, recording):
    """alienball-sim --verify on RECORDING; its exit status and output."""
    check = subprocess.run([str(build_dir / "alienball-sim"), "--verify", str(recording)], capture_output=True,
                           text=True, timeout=60)
    return check.returncode, check.stdout + check.stderr


def ended(game, timeout=10):
    status = game.process.wait_exit(timeout)
    assert status == 0, f"the game did not end cleanly ({status}); its output:\n{game.process.stderr}"


def close_front_window(game, desktop):
    """The close control of the game's front window: Form2 once the game is
    over (held buttons lose lives fast), else Form1. Returns its name."""
    game_over = desktop.window_id("Form2", game.process.pid)
    desktop.close(game_over or game.form1)
    return "Form2" if game_over else "Form1"


def lines_of(recording):
    return recording.read_text().splitlines()


def recorded_states(recording):
    """The `#=` lines of a recording, in order."""
    return [line for line in lines_of(recording) if line.startswith("#= ")]


def play_randomly(game, desktop, seed, moves=60, buttons=True, keys=True):
    """Moves of the pointer over the game window, with buttons pressed and
    released now and then and keypad keys, all drawn from SEED. Returns the
    pointer's last place, in client pixels."""
    draw = random.Random(seed)
    width, height = screen.GAME_CLIENT
    held = None
    if keys:
        desktop.numlock_on()
        desktop.activate(game.form1)
    for _ in range(moves):
        place = draw.randrange(width), draw.randrange(height)
        game.pointer_to(*place)
        roll = draw.random()
        if buttons and held is None and roll < 0.1:
            # X's button 3 is the right button, which the game counts as 2.
            held = draw.choice((1, 3))
            desktop.button_down(held)
        elif held is not None and roll < 0.3:
            desktop.button_up(held)
            held = None
        elif keys and roll > 0.85:
            desktop.key(draw.choice(("KP_4", "KP_6")))
    if held is not None:
        desktop.button_up(held)
    return place


def last_move(lines):
    """The place of the last mousemove of a recording, in twips."""
    moves = [line.split() for line in lines if line.startswith("mousemove ")]
    return (float(moves[-1][3]), float(moves[-1][4])) if moves else None


@pytest.mark.parametrize("seed, buttons", [(1, False), (2, True), (3, True)])
def test_a_session_of_random_moves_and_keys_verifies(start_game, desktop, design, build_dir, tmp_path, seed,
                                                     buttons):
    recording = tmp_path / "game.txt"
    game = recorded_session(start_game, desktop, design, recording)
    x, y = play_randomly(game, desktop, seed, buttons=buttons)
    closed = close_front_window(game, desktop)
    ended(game)
    lines = lines_of(recording)
    assert lines[0].startswith("# alienball ") and lines[0].endswith(", screen scale 1")
    # A busy machine folds moves that queue up, but the last place of the
    # pointer always reaches the game window while it is in front.
    if closed == "Form1":
        assert last_move(lines) == (x * 15, y * 15)
    else:
        assert last_move(lines) is not None
    assert lines[-2:-1] == [f"close {closed}"] and lines[-1].startswith('#= {"end":"end",')
    status, told = verify(build_dir, recording)
    assert status == 0, told


@pytest.fixture(scope="module")
def frame_recording(module_game_starter, desktop, design, tmp_path_factory):
    """A session of frame drags, maximize, minimize and restore between
    moves, ended from outside as a logout does."""
    recording = tmp_path_factory.mktemp("frame") / "game.txt"
    game = GameWindow(module_game_starter("--record", recording), desktop, design)
    play_randomly(game, desktop, 4, moves=10, keys=False)
    for width, height in ((800, 600), (300, 200)):
        desktop.resize(game.form1, width, height)
        wait_until(lambda: game.refresh_client() and game.client.size == screen.GAME_CLIENT, 5)
    desktop.set_maximized(game.form1, True)
    wait_until(lambda: game.refresh_client() and game.client.size == screen.GAME_CLIENT, 5)
    desktop.minimize(game.form1)
    wait_until(lambda: (c := desktop.client(game.form1)) and c.map_state == "IsUnMapped", 5)
    # Restored only once the game has taken the minimize: a busy game may
    # take both at once, and a minimize undone before it is seen is none.
    # The recording shows it within a second.
    assert wait_until(lambda: any(line.startswith("window Form1 minimize") for line in lines_of(recording)), 10), \
        "the game saw no minimize"
    desktop.activate(game.form1)
    wait_until(lambda: (c := desktop.client(game.form1)) and c.map_state == "IsViewable", 5)
    game.refresh_client()
    play_randomly(game, desktop, 5, moves=10, keys=False)
    game.process.process.terminate()
    ended(game)
    return recording


def test_frame_drags_maximize_minimize_and_restore_verify(frame_recording, build_dir):
    lines = lines_of(frame_recording)
    for command in ("resize ", "window Form1 maximize ", "window Form1 minimize", "window Form1 restore"):
        assert any(line.startswith(command) for line in lines), command
    # SIGTERM ends the game as the close control of the front window does.
    assert lines[-2] in ("close Form1", "close Form2")
    status, told = verify(build_dir, frame_recording)
    assert status == 0, told


def test_a_stalled_game_records_a_jump_that_verifies(start_game, desktop, design, build_dir, tmp_path):
    recording = tmp_path / "game.txt"
    game = recorded_session(start_game, desktop, design, recording)
    play_randomly(game, desktop, 6, moves=15, keys=False)
    game.process.process.send_signal(subprocess.signal.SIGSTOP)
    time.sleep(0.2)
    game.process.process.send_signal(subprocess.signal.SIGCONT)
    play_randomly(game, desktop, 7, moves=15, keys=False)
    close_front_window(game, desktop)
    ended(game)
    leaps = [int(line.split()[1]) for line in lines_of(recording) if line.startswith("jump ")]
    assert any(leap >= 150 for leap in leaps), leaps
    status, told = verify(build_dir, recording)
    assert status == 0, told


def end_by_button(game, desktop):
    """END on the game-over window, pressed with the mouse."""
    client = desktop.settled_client(game.form2)
    assert client, "the game-over window did not settle"
    left, top, right, bottom = screen.END_BUTTON
    desktop.pointer_to_client(client, (left + right) // 2, (top + bottom) // 2)
    desktop.click(1)


@pytest.fixture(scope="module")
def game_over_recording(module_game_starter, desktop, design, tmp_path_factory):
    """A session played to game over and ended with END."""
    recording = tmp_path_factory.mktemp("game-over") / "game.txt"
    game = GameWindow(module_game_starter("--record", recording), desktop, design)
    assert game.lose_every_life(), "no game over"
    end_by_button(game, desktop)
    ended(game)
    return recording


def test_a_game_over_and_end_verify(game_over_recording, build_dir):
    lines = lines_of(game_over_recording)
    assert any('"Form2":{"Visible":-1,' in line for line in lines)
    assert lines[-2:-1] == ["click EXIT"]
    status, told = verify(build_dir, game_over_recording)
    assert status == 0, told


def test_a_session_at_screen_scale_one_and_a_half_verifies(start_game, desktop, design, build_dir, tmp_path):
    recording = tmp_path / "game.txt"
    game = recorded_session(start_game, desktop, design, recording, env={"QT_SCALE_FACTOR": "1.5"})
    # The window is one and a half times larger on the screen; the moves
    # stay inside it.
    play_randomly(game, desktop, 8, moves=40)
    close_front_window(game, desktop)
    ended(game)
    lines = lines_of(recording)
    assert lines[0].endswith(", screen scale 1.5"), lines[0]
    status, told = verify(build_dir, recording)
    assert status == 0, told


@pytest.mark.parametrize("recorded", ["game_over_recording", "frame_recording"])
def test_a_replay_in_the_window_ends_where_the_recording_ends(recorded, request, start_game, desktop, build_dir,
                                                               tmp_path):
    recording = request.getfixturevalue(recorded)
    replay_recording = tmp_path / "replay.txt"
    replay = start_game("--replay", recording, "--record", replay_recording)
    # The player's moves do not reach a game that replays a script.
    form1 = replay.window(desktop, "Form1")
    assert form1
    desktop.pointer_to_client(desktop.client(form1), 100, 100)
    status = replay.wait_exit(60)
    assert status == 0, replay.stderr
    assert recorded_states(replay_recording)[-2:] == recorded_states(recording)[-2:]
    # Tick for tick: the replay's own recording holds the very same lines.
    assert lines_of(replay_recording)[1:] == lines_of(recording)[1:]
    status, told = verify(build_dir, replay_recording)
    assert status == 0, told


def test_a_full_disk_is_told_once_and_the_game_goes_on(start_game, desktop, design):
    game = GameWindow(start_game("--record", "/dev/full"), desktop, design)
    play_randomly(game, desktop, 9, moves=10, buttons=False, keys=False)
    assert game.process.alive
    close_front_window(game, desktop)
    # The game ended as asked; its status says the recording was cut.
    assert game.process.wait_exit(10) == 3, game.process.stderr
    told = game.process.stderr.splitlines()
    assert told == ["alienball: the recording in /dev/full stopped here (No space left on device); "
                    "what it holds so far replays, and the game goes on."], told


# Recordings made elsewhere and sent in, as a bug report brings them: by the
# desktop game and by the page (page-game-over.txt, saved from the page in
# the browser test's session; page-hidden-leap.txt, moves, keypad keys, a
# hidden page's leap and the ball at its fastest until the game was over,
# then END).
SENT_RECORDINGS = sorted((Path(__file__).parents[1] / "fuzz" / "recordings").glob("*.txt"))


@pytest.mark.parametrize("recording", SENT_RECORDINGS, ids=lambda path: path.stem)
def test_a_sent_recording_replayed_in_the_window_records_the_same_states(recording, start_game, build_dir,
                                                                         tmp_path):
    replay_recording = tmp_path / "replay.txt"
    replay = start_game("--replay", recording, "--record", replay_recording)
    status = replay.wait_exit(60)
    assert status == 0, replay.stderr
    assert recorded_states(replay_recording) == recorded_states(recording)
    status, told = verify(build_dir, replay_recording)
    assert status == 0, told

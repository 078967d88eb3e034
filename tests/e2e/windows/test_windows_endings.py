"""The ways a game ends under Wine: END, the close control of either window,
a run-time error's box, a logout, Ctrl+C in the console it was started
from."""

import os
import pathlib
import pty
import signal
import subprocess

import pytest

from test_endings import (test_a_click_on_end_ends_the_game_with_status_0,
                          test_a_run_time_error_shows_its_box_with_plain_text,
                          test_the_end_key_on_the_game_window_ends_nothing_and_the_manual_page_says_so,
                          test_closing_the_game_over_window_ends_the_game_with_status_0,
                          test_closing_the_game_window_ends_the_game_with_status_0,
                          test_the_paddle_follows_the_held_pointer_out_of_the_window)
from game_window import GameWindow
from test_recording import lines_of, play_randomly, verify
from test_restore_and_focus import test_end_keeps_the_focus_and_return_ends_the_game
from xsession import wait_until

pytestmark = pytest.mark.windows


WINE_RUN = pathlib.Path(__file__).resolve().parents[2] / "windows" / "wine-run"


def test_a_logout_ends_the_game_as_its_close_control_does_and_the_recording_verifies(
        start_game, desktop, windows_program, wine_server, build_dir, tmp_path):
    recording = tmp_path / "game.txt"
    game = start_game("--record", recording)
    assert game.window(desktop, "Form1"), game.stderr
    assert wait_until(lambda: len(lines_of(recording)) > 2, 10)
    told = subprocess.run([str(WINE_RUN), str(windows_program.parent / "send_logout.exe")], env=wine_server,
                          timeout=60, capture_output=True)
    assert told.returncode == 0, "no game window was told of the logout"
    assert_ended_as_by_its_close_control(game, recording, build_dir)


def assert_ended_as_by_its_close_control(game, recording, build_dir):
    assert game.wait_exit(10) == 0, game.stderr
    lines = lines_of(recording)
    assert lines[-2] == "close Form1" and lines[-1].startswith('#= {"end":"end",'), lines[-2:]
    status, verdict = verify(build_dir, recording)
    assert status == 0, verdict


@pytest.mark.parametrize("stderr_to", ["the terminal", "a file"])
def test_ctrl_c_in_its_console_ends_the_game_as_its_close_control_does_and_the_recording_verifies(
        start_game, desktop, design, build_dir, tmp_path, stderr_to):
    recording = tmp_path / "game.txt"
    # Started from a terminal, the game has a console under Wine, as under
    # a command prompt on Windows; Wine turns the SIGINT a terminal's Ctrl+C
    # sends into the console's CTRL_C_EVENT. With no terminal there is no
    # console, and nothing to deliver it to. Standard error sent to a file
    # (`2>log`) leaves the game in the console all the same.
    controller, terminal = pty.openpty()
    try:
        stderr = terminal if stderr_to == "the terminal" else None
        game = GameWindow(start_game("--record", recording, stdin=terminal, stderr=stderr), desktop, design)
        play_randomly(game, desktop, seed=4, moves=20, buttons=False)
        assert wait_until(lambda: any(line.startswith("mousemove ") for line in lines_of(recording)), 10)
        game.process.process.send_signal(signal.SIGINT)
        assert_ended_as_by_its_close_control(game.process, recording, build_dir)
    finally:
        os.close(terminal)
        os.close(controller)

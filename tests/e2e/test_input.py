"""The real pointer and keys, through the X server, on the game window."""

import time

import pytest

import screen
from game_window import GameWindow
from xsession import wait_until


def right_button_moves(recording):
    """The moves with the right button (2) held that reached the recording
    (written at least once a second)."""
    return sum(line.startswith("mousemove 2 ") for line in recording.read_text().splitlines())


@pytest.mark.parametrize("x", [100, 560, 330])
def test_the_paddle_centre_follows_the_pointer(game, x):
    game.pointer_to(x, 300)
    paddle = game.paddle_settles_at(x)
    assert paddle is not None, "no paddle on the screen"
    centre, width = paddle
    assert abs(centre - x) <= 1
    assert abs(width - game.design.paddle_width()) <= 2


def test_the_right_button_held_slows_the_ball(start_game, desktop, design, tmp_path):
    # The moves are spaced, as the window system folds moves that queue up,
    # and go on until the game has taken 24 of them with the right button
    # (its recording says so: a busy machine folds more): each adds 5 ms to
    # a step, from 11 ms to over 100 ms.
    recording = tmp_path / "game.txt"
    game = GameWindow(start_game("--record", recording), desktop, design)
    game.pointer_to(330, 300)
    desktop.button_down(3)
    step = 0

    def slowed():
        nonlocal step
        step += 1
        game.pointer_to(330 + step % 40, 300)
        time.sleep(0.03)
        return right_button_moves(recording) >= 24
    try:
        assert wait_until(slowed, 60, interval=0), \
            f"the game took {right_button_moves(recording)} moves with the right button"
    finally:
        desktop.button_up(3)
    # The game is paused for each look, so that it runs a quarter of a second
    # between them however long a look takes. The ball passes out of sight
    # below the client area and behind the saucers, so a look that misses it
    # is taken again.
    for _ in range(20):
        first = screen.ball(game.paused_shot(), game.design)
        time.sleep(0.25)
        second = screen.ball(game.paused_shot(), game.design)
        if first and second:
            break
    assert first and second, "no ball on the playfield"
    # A quarter of a second is 2 steps of 6.67 pixels at 131 ms a step, with
    # one more for the ticks due while the game was paused; it would be 23
    # at the start's 11 ms.
    moved = max(abs(second[0] - first[0]), abs(second[1] - first[1]))
    assert moved <= 40, f"the ball moved from {first} to {second} in a quarter of a second"


# The keypad steps the paddle half its width, 40.5 pixels; the main
# keyboard's digits do nothing.
@pytest.mark.parametrize("keys, centre", [
    (["KP_4"], 289.5),
    (["KP_4", "KP_4"], 249),
    (["KP_6"], 370.5),
    (["4", "6"], 330),
], ids=["keypad 4", "keypad 4 twice", "keypad 6", "main keyboard 4 and 6"])
def test_keys_with_numlock_on_step_the_paddle(game, desktop, keys, centre):
    desktop.numlock_on()
    game.pointer_to(330, 300)
    assert game.paddle_settles_at(330) is not None
    for key in keys:
        desktop.key(key)
    # A key that does nothing shows nothing: wait a moment before the look.
    time.sleep(0.2)
    paddle = game.paddle_settles_at(centre)
    assert paddle is not None and abs(paddle[0] - centre) <= 1, f"the paddle's centre is at {paddle}"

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


BALL_TIMERS = ("tmrLeft", "tmrRight", "tmrUp", "tmrDown")


def ball_ticks(game):
    """The ball's ticks so far, by the game's log of its timers on standard
    error: (timer, due time in microseconds), in order."""
    ticks = []
    for line in game.process.stderr.splitlines():
        fields = line.split()
        if len(fields) == 5 and fields[1] == "tick" and fields[2] in BALL_TIMERS:
            ticks.append((fields[2], int(fields[3].removeprefix("due="))))
    return ticks


def shortest_step(ticks):
    """The least time between two ticks of one timer, in microseconds."""
    last, shortest = {}, None
    for timer, due in ticks:
        if timer in last and (shortest is None or due - last[timer] < shortest):
            shortest = due - last[timer]
        last[timer] = due
    return shortest


def test_the_right_button_held_slows_the_ball(start_game, desktop, design, tmp_path):
    # The moves are spaced, as the window system folds moves that queue up,
    # and go on until the game has taken 24 of them with the right button
    # (its recording says so: a busy machine folds more): each adds 5 ms to
    # a step, from 11 ms to over 100 ms.
    recording = tmp_path / "game.txt"
    game = GameWindow(start_game("--record", recording, env={"QT_LOGGING_RULES": "alienball.timers=true"}),
                      desktop, design)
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
    # The ball's steps now fall due over 100 ms apart, by the game's clock.
    slow_from = len(ball_ticks(game))
    assert wait_until(lambda: len(ball_ticks(game)) >= slow_from + 8, 10), "the ball stopped"
    assert shortest_step(ball_ticks(game)[slow_from:]) > 100_000
    # And the screen shows it: the game is paused for each look, and the
    # ball has moved no more than the steps it took in between, one step of
    # 6.67 pixels a tick, however long a busy machine took. The ball passes
    # out of sight below the client area and behind the saucers, so a look
    # that misses it is taken again.
    def look():
        with game.process.paused():
            return screen.ball(game.shot(), game.design), len(ball_ticks(game))
    for _ in range(20):
        first, ticks_before = look()
        time.sleep(0.25)
        second, ticks_after = look()
        if first and second:
            break
    assert first and second, "no ball on the playfield"
    moved = max(abs(second[0] - first[0]), abs(second[1] - first[1]))
    steps = ticks_after - ticks_before
    assert moved <= (steps + 1) * screen.STEP + 1, f"the ball moved from {first} to {second} in {steps} ticks"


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

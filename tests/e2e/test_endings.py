"""Game over and the ways the real game ends, with its exit status."""

import screen
from xsession import wait_until


def test_the_paddle_follows_the_held_pointer_out_of_the_window(game, desktop):
    game.make_room_on_the_left()
    game.pointer_to(330, 300)
    desktop.button_down(1)
    try:
        game.pointer_to(-200, 300)
        assert wait_until(lambda: game.paddle() is None, 3), f"the paddle is at {game.paddle()}"
    finally:
        desktop.button_up(1)


def test_a_click_on_end_ends_the_game_with_status_0(game, desktop):
    form2 = game.lose_every_life()
    assert form2
    client = desktop.settled_client(form2)
    assert client, "Form2 did not settle on the screen"
    left, top, right, bottom = screen.END_BUTTON
    desktop.pointer_to_client(client, (left + right) // 2, (top + bottom) // 2)
    desktop.click(1)
    assert game.process.wait_exit(5) == 0


def test_closing_the_game_window_ends_the_game_with_status_0(game, desktop):
    assert game.painted_shot(), "Form1 was never painted"
    desktop.close(game.form1)
    assert game.process.wait_exit(5) == 0


def test_closing_the_game_over_window_ends_the_game_with_status_0(game, desktop):
    form2 = game.lose_every_life()
    assert form2 and desktop.settled_client(form2)
    desktop.close(form2)
    assert game.process.wait_exit(5) == 0

"""Game over and the ways the real game ends, with its exit status."""

from pathlib import Path

import pytest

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


# A replayed script can put anything in a caption, and a run-time error
# quotes it. As rich text this one would be a heading, a table that pushes
# the box's OK off the screen, and a link.
MARKUP_CAPTION = "<h1>Lives</h1><table height=3000><tr><td><a href='https://example.com'>x</a></td></tr></table>"


@pytest.mark.parametrize("advance", [None, 300], ids=["before-the-event-loop", "in-play"])
def test_a_run_time_error_shows_its_box_with_plain_text(start_game, desktop, tmp_path, advance):
    script = tmp_path / "script.txt"
    script.write_text((f"advance {advance}\n" if advance else "")
                      + f"set Lives.Caption {MARKUP_CAPTION}\nset Ball.Top 7600\nset tmrDown.Enabled 0\n"
                      + "tick tmrDown\n")
    game = start_game("--replay", script)
    box = game.window(desktop, "alienball", timeout=20)
    assert box, f"no message box; standard error:\n{game.stderr}"
    client = desktop.settled_client(box)
    assert client, "the box did not settle"
    # One line of text and OK: a table 3000 pixels high would not fit.
    assert client.height < 300, client
    assert game.alive
    desktop.close(box)
    assert game.wait_exit(10) == 1
    assert game.stderr == ("alienball: Run-time error in the tick of tmrDown: type mismatch: "
                           f"\"{MARKUP_CAPTION}\" is not a number.\n")


def manual_page_section(name):
    """The source of a section of the manual page, up to the next one."""
    page = (Path(__file__).parents[2] / "docs" / "alienball.6").read_text()
    return page.split(f"\n.SH {name}\n", 1)[1].split("\n.SH ", 1)[0]


# The End key on the game window ends nothing (END is the game-over
# window's button), and the manual page's controls say what the game does.
def test_the_end_key_on_the_game_window_ends_nothing_and_the_manual_page_says_so(game, desktop):
    desktop.activate(game.form1)
    desktop.key("End")
    assert game.process.stays_alive(1)
    controls = manual_page_section("CONTROLS")
    assert "\n.TP\nEnd\n" not in controls, controls
    assert ".B END\nbutton" in controls

"""The game window's frame under the real window manager: whatever the
player does to it, the window comes back to its fixed size."""

import time

import pytest

import screen
from xsession import wait_until


def resize_to(width, height):
    def operate(desktop, window):
        desktop.resize(window, width, height)
    return operate


def maximize(desktop, window):
    desktop.set_maximized(window, True)


def maximize_and_restore(desktop, window):
    desktop.set_maximized(window, True)
    wait_until(lambda: has_its_size(desktop, window), 5)
    desktop.set_maximized(window, False)


def minimize_and_activate(desktop, window):
    desktop.minimize(window)
    assert wait_until(lambda: (c := desktop.client(window)) and c.map_state == "IsUnMapped", 5), \
        "the window did not minimize"
    desktop.activate(window)


def has_its_size(desktop, window):
    client = desktop.client(window)
    return client is not None and client.map_state == "IsViewable" and client.size == screen.GAME_CLIENT


# Each operation, and how many configure events the window may see at most
# until it is back at its size (openbox takes 2, 6, 6 and 1): more means
# the window fights its frame.
FRAME_OPERATIONS = [
    pytest.param(resize_to(800, 600), 4, id="resize to 800x600"),
    pytest.param(resize_to(300, 200), 4, id="resize to 300x200"),
    pytest.param(maximize, 8, id="maximize"),
    pytest.param(maximize_and_restore, 8, id="maximize and restore"),
    pytest.param(minimize_and_activate, 4, id="minimize and activate"),
]


def test_the_window_opens_with_the_designed_client_size(game):
    assert game.client.map_state == "IsViewable"
    assert game.client.size == screen.GAME_CLIENT


@pytest.mark.parametrize("operate, most_configures", FRAME_OPERATIONS)
def test_the_window_comes_back_to_its_size(game, desktop, tmp_path, operate, most_configures):
    watch = desktop.watch_structure(game.form1, tmp_path / "xev.log")
    try:
        # xev says nothing when it is ready to listen.
        time.sleep(0.2)
        operate(desktop, game.form1)
        assert wait_until(lambda: has_its_size(desktop, game.form1), 5), \
            f"the window is at {desktop.client(game.form1)}"
        # Still there a moment later: no tug of war with the window manager.
        time.sleep(0.3)
        assert has_its_size(desktop, game.form1), f"the window left its size again: {desktop.client(game.form1)}"
        assert not desktop.maximized(game.form1), "the window manager still shows the window maximized"
        assert game.process.alive, f"the game ended with status {game.process.returncode}"
    finally:
        watch.terminate()
        watch.wait()
    configures = (tmp_path / "xev.log").read_text().count("ConfigureNotify")
    assert configures <= most_configures


def test_the_game_goes_on_while_minimized(game, desktop):
    desktop.minimize(game.form1)
    assert wait_until(lambda: (c := desktop.client(game.form1)) and c.map_state == "IsUnMapped", 5)
    assert game.process.stays_alive(0.5)

"""The game window's frame on Wayland. Qt draws it, and a click on its
maximize button asks weston for the maximized state: the game's resize
handler puts the fixed size back, and the window must leave that state
before it takes the size, or weston ends the game's connection."""

import time

import pytest

import screen
from test_frame import test_the_game_goes_on_while_minimized, test_the_window_opens_with_the_designed_client_size
from xsession import wait_until

pytestmark = pytest.mark.wayland


def is_back(game, desktop):
    client = desktop.client(game.form1)
    return client.map_state == "IsViewable" and client.size == screen.GAME_CLIENT and not desktop.maximized(game.form1)


@pytest.mark.parametrize("times", [1, 3])
def test_a_maximize_by_the_frames_button_comes_back_to_its_size(game, desktop, times):
    for _ in range(times):
        desktop.set_maximized(game.form1, True)
        desktop.park_pointer()
        assert wait_until(lambda: is_back(game, desktop), 5), f"the window is at {desktop.client(game.form1)}"
    # Still there a moment later, and the game goes on.
    time.sleep(0.3)
    assert is_back(game, desktop)
    assert game.process.alive, f"the game ended with status {game.process.returncode}:\n{game.process.stderr}"
    assert "Protocol error" not in game.process.stderr

"""What a player meets in the real window beyond the plain frame operations:
a frame dragged while the window is minimized, storms of frame operations,
and the keyboard focus of the game-over window."""

import random
import time

import pytest

from test_frame import has_its_size
from xsession import wait_until


def minimized(desktop, window):
    client = desktop.client(window)
    return client is not None and client.map_state == "IsUnMapped"


def comes_back_to_its_size(game, desktop, what):
    assert wait_until(lambda: has_its_size(desktop, game.form1), 5), \
        f"after {what} the window is at {desktop.client(game.form1)}"
    # Still there a moment later: no tug of war with the window manager.
    time.sleep(0.3)
    assert has_its_size(desktop, game.form1), f"after {what} the window left its size: {desktop.client(game.form1)}"
    assert not desktop.maximized(game.form1), f"after {what} the window manager still shows the window maximized"
    assert game.process.alive, f"the game ended with status {game.process.returncode}"


def restore(desktop, window):
    desktop.activate(window)


def maximize_then_restore(desktop, window):
    desktop.set_maximized(window, True)
    desktop.activate(window)
    desktop.set_maximized(window, False)


# The model keeps 10005 x 7845 twips all along, so its resize handler changes
# nothing on the way back: the frame must follow the model nonetheless.
@pytest.mark.parametrize("come_back", [restore, maximize_then_restore], ids=["restore", "maximize and restore"])
def test_a_frame_dragged_while_minimized_comes_back_at_its_size(game, desktop, come_back):
    desktop.minimize(game.form1)
    assert wait_until(lambda: minimized(desktop, game.form1), 5), "the window did not minimize"
    desktop.resize(game.form1, 500, 250)
    assert wait_until(lambda: desktop.client(game.form1).size == (500, 250), 5), \
        f"the drag did not reach the minimized window: {desktop.client(game.form1)}"
    come_back(desktop, game.form1)
    comes_back_to_its_size(game, desktop, "a drag while minimized")


def storm_operations(desktop, window, rng):
    """The frame operations a player may throw at the window, any order."""
    return [
        lambda: desktop.resize(window, rng.randrange(100, 1200), rng.randrange(80, 1000)),
        lambda: desktop.minimize(window),
        lambda: desktop.activate(window),
        lambda: desktop.set_maximized(window, True),
        lambda: desktop.set_maximized(window, False),
    ]


# Seeds whose storms end with a drag while minimized and the window brought
# back: each left the frame at the dragged size before the frame followed
# the model after every change of state.
@pytest.mark.parametrize("seed", [2, 9, 11, 16])
def test_a_storm_of_frame_operations_ends_at_its_size(game, desktop, seed):
    rng = random.Random(seed)
    operations = storm_operations(desktop, game.form1, rng)
    for _ in range(12):
        rng.choice(operations)()
        time.sleep(rng.choice([0, 0.02, 0.1]))
    # The player brings the window back to the front, as after any storm.
    desktop.activate(game.form1)
    comes_back_to_its_size(game, desktop, f"the storm of seed {seed}")


# END is the only object of the game-over window that takes the focus: the
# keys and clicks that would move it elsewhere leave it there, and Return
# then ends the game.
def test_end_keeps_the_focus_and_return_ends_the_game(game, desktop):
    form2 = game.lose_every_life()
    assert form2
    client = desktop.settled_client(form2)
    assert client, "Form2 did not settle on the screen"
    desktop.activate(form2)
    for key in ("Tab", "Tab", "shift+Tab"):
        desktop.key(key)
    # The window's background right of "GAME OVER", then the "Kills" label.
    for x, y in ((380, 40), (40, 100)):
        desktop.pointer_to_client(client, x, y)
        desktop.click(1)
    assert game.process.stays_alive(0.3), f"the game ended with status {game.process.returncode} before Return"
    desktop.key("Return")
    assert game.process.wait_exit(5) == 0

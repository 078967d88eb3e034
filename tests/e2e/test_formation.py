"""The formation on the screen of the real game."""

import time

import pytest

import screen
from game_window import GameWindow


class FormationPictures:
    def __init__(self, first, later):
        self.first = first
        self.later = later


@pytest.fixture(scope="module")
def formation_pictures(module_game_starter, desktop, design, screenshots):
    """The first painted picture of a new game, and one half a second later.
    The ball starts destroying aliens a third of a second after the window
    shows: the game is paused for each look until it has painted."""
    game = GameWindow(module_game_starter(), desktop, design)
    first = game.painted_shot()
    assert first is not None, "Form1 was never painted"
    if screenshots:
        with game.process.paused():
            desktop.save_picture(game.form1, screenshots / "game.png")
    time.sleep(0.5)
    later = game.paused_shot()
    return FormationPictures(screen.formation(first, design), screen.formation(later, design))


def test_all_28_saucers_stand_in_formation_at_the_start(formation_pictures):
    count, (march, drop) = formation_pictures.first
    assert count == 28
    # The formation starts in place and steps 6.67 pixels right every 200 ms.
    assert abs(drop) <= 1, f"the formation stands {drop} pixels below its start"
    assert -1 <= march <= 2 * screen.STEP, f"the formation stands {march} pixels right of its start"


def test_the_formation_marches_right_in_whole_steps(formation_pictures):
    _, (march, drop) = formation_pictures.first
    _, (march_later, drop_later) = formation_pictures.later
    steps = (march_later - march) / screen.STEP
    assert round(steps) >= 1, f"from {march} to {march_later} pixels in half a second"
    assert abs(steps - round(steps)) < 0.2, f"{steps} steps of {screen.STEP:.2f} pixels"
    assert abs(drop_later - drop) < 1

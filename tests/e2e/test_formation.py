"""The formation on the screen of the real game."""

import pytest

import screen
from game_window import GameWindow
from xsession import wait_until


class FormationPicture:
    """The formation in a picture of the game, taken with the game paused,
    and how many steps right the game had begun by then, by its own log of
    its ticks: the picture shows the last of them, or the one before if its
    frame had not reached the screen yet."""

    def __init__(self, game):
        with game.process.paused():
            self.shot = game.shot()
            self.ticks = formation_ticks(game)
        self.count, (self.march, self.drop) = screen.formation(self.shot, game.design)

    def steps_shown(self):
        """The number of whole steps right the picture shows, if it is one
        the game can show now, else None."""
        for steps in (self.ticks, max(self.ticks - 1, 0)):
            if abs(self.march - steps * screen.STEP) <= 1:
                return steps
        return None


def formation_ticks(game):
    """How many steps the formation has begun, by the game's log of its
    timers' ticks on standard error: AliensLeft marches it right (and
    AliensRight left, after its first turn)."""
    log = game.process.stderr
    return log.count("tick AliensLeft ") + log.count("tick AliensRight ")


class FormationPictures:
    def __init__(self, first, later):
        self.first = first
        self.later = later


# The game's log of its ticks, which says when the formation stepped.
TICK_LOG = {"QT_LOGGING_RULES": "alienball.timers=true"}


@pytest.fixture(scope="module")
def formation_pictures(module_game_starter, desktop, design, screenshots):
    """The first painted picture of a new game, and one taken once the
    formation has stepped twice more. However late a busy machine paints,
    the game's own log says where the formation must stand in each."""
    game = GameWindow(module_game_starter(env=TICK_LOG), desktop, design)
    assert game.painted_shot() is not None, "Form1 was never painted"
    first = FormationPicture(game)
    if screenshots:
        with game.process.paused():
            desktop.save_picture(game.form1, screenshots / "game.png")
    assert wait_until(lambda: formation_ticks(game) >= first.ticks + 2, 10), "the formation stopped"
    return FormationPictures(first, FormationPicture(game))


def test_all_28_saucers_stand_in_formation_at_the_start(formation_pictures):
    first = formation_pictures.first
    assert first.count == 28
    # The formation starts in place and steps 6.67 pixels right every 200 ms;
    # it first turns and drops in its 16th step.
    assert first.ticks < 16, f"the first picture came after {first.ticks} steps"
    assert abs(first.drop) <= 1, f"the formation stands {first.drop} pixels below its start"
    assert first.steps_shown() is not None, \
        f"the formation stands {first.march} pixels right of its start after {first.ticks} steps"


def test_the_formation_marches_right_in_whole_steps(formation_pictures):
    first, later = formation_pictures.first, formation_pictures.later
    steps = (later.march - first.march) / screen.STEP
    assert round(steps) >= 1, f"from {first.march} to {later.march} pixels in {later.ticks - first.ticks} steps"
    assert abs(steps - round(steps)) < 0.2, f"{steps} steps of {screen.STEP:.2f} pixels"
    assert later.steps_shown() is not None, \
        f"the formation stands {later.march} pixels right of its start after {later.ticks} steps"
    assert abs(later.drop - first.drop) < 1

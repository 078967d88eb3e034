"""The formation on the screen of the real game."""

import pytest

import screen
from game_window import GameWindow
from xsession import wait_until


# The formation's first turn, and its drop, come in the 16th tick of
# AliensLeft.
FIRST_TURN = 16


class FormationPicture:
    """The formation in a picture of the game, taken with the game paused,
    and the steps the game had begun by then, by its own log of its ticks:
    AliensLeft steps it right, and after the first turn AliensRight left.
    The picture shows the last tick, or the one before if its frame had not
    reached the screen yet."""

    def __init__(self, game):
        with game.process.paused():
            self.shot = game.shot()
            log = game.process.stderr
        self.rightward = log.count("tick AliensLeft ")
        self.leftward = log.count("tick AliensRight ")
        self.ticks = self.rightward + self.leftward
        self.count, (self.march, self.drop) = screen.formation(self.shot, game.design)

    def steps_shown(self):
        """The steps right of its start the picture shows, if the game can
        show them now, else None."""
        steps = self.rightward - self.leftward
        shown = [steps] + [steps - 1] * (self.rightward > 0) + [steps + 1] * (self.leftward > 0)
        for candidate in shown:
            if abs(self.march - candidate * screen.STEP) <= 1:
                return candidate
        return None

    def before_the_first_turn(self):
        return self.rightward < FIRST_TURN


def formation_ticks(game):
    """How many steps the formation has begun (the game's log of its ticks on
    standard error)."""
    log = game.process.stderr
    return log.count("tick AliensLeft ") + log.count("tick AliensRight ")


class FormationPictures:
    def __init__(self, first, later):
        self.first = first
        self.later = later


# The game's log of its ticks, which says when the formation stepped.
TICK_LOG = {"QT_LOGGING_RULES": "alienball.timers=true"}


def pictures_of_a_new_game(game_starter, desktop, design, screenshots):
    """The first painted picture of a new game, and one taken once the
    formation has stepped twice more. However late a busy machine paints,
    the game's own log says where the formation must stand in each."""
    game = GameWindow(game_starter(env=TICK_LOG), desktop, design)
    assert game.painted_shot() is not None, "Form1 was never painted"
    first = FormationPicture(game)
    if screenshots:
        with game.process.paused():
            desktop.save_picture(game.form1, screenshots / "game.png")
    assert wait_until(lambda: formation_ticks(game) >= first.ticks + 2, 10), "the formation stopped"
    return FormationPictures(first, FormationPicture(game))


@pytest.fixture(scope="module")
def formation_pictures(module_game_starter, desktop, design, screenshots):
    return pictures_of_a_new_game(module_game_starter, desktop, design, screenshots)


def test_all_28_saucers_stand_in_formation_at_the_start(formation_pictures):
    first = formation_pictures.first
    assert first.count == 28
    # The formation starts in place and steps 6.67 pixels right every 200 ms.
    if first.before_the_first_turn():
        assert abs(first.drop) <= 1, f"the formation stands {first.drop} pixels below its start"
    assert first.steps_shown() is not None, \
        f"the formation stands {first.march} pixels right of its start after {first.ticks} steps"


def test_the_formation_marches_right_in_whole_steps(formation_pictures):
    first, later = formation_pictures.first, formation_pictures.later
    steps = (later.march - first.march) / screen.STEP
    assert abs(steps - round(steps)) < 0.2, f"{steps} steps of {screen.STEP:.2f} pixels"
    assert later.steps_shown() is not None, \
        f"the formation stands {later.march} pixels right of its start after {later.ticks} steps"
    if later.before_the_first_turn():
        assert round(steps) >= 1, f"from {first.march} to {later.march} pixels in {later.ticks - first.ticks} steps"
        assert abs(later.drop - first.drop) < 1

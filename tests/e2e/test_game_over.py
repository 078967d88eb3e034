"""The game-over window of the real game, as a player sees it."""

import pytest

import screen
from game_window import GameWindow


@pytest.fixture(scope="module")
def game_over(module_game_starter, desktop, design, screenshots):
    """A game played until its lives are gone; tests only look at it."""
    game = GameWindow(module_game_starter(), desktop, design)
    game.lose_every_life()
    if screenshots and game.form2 and desktop.settled_client(game.form2):
        desktop.save_picture(game.form2, screenshots / "game-over.png")
    return game


def test_the_game_over_window_opens_once_the_lives_are_gone(game_over):
    assert game_over.form2, "no Form2 after a minute of drags with the paddle out of play"


def test_the_game_window_is_gone_at_game_over(game_over, desktop):
    assert game_over.form2
    assert desktop.window_id("Form1", game_over.process.pid) is None


def test_the_game_over_window_has_its_designed_client_size(game_over, desktop):
    assert game_over.form2
    assert desktop.client(game_over.form2).size == screen.GAME_OVER_CLIENT

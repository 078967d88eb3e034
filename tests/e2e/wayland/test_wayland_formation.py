"""The formation on the screen of the real game, on Wayland."""

import pytest

from test_formation import (pictures_of_a_new_game, test_all_28_saucers_stand_in_formation_at_the_start,
                            test_the_formation_marches_right_in_whole_steps)

pytestmark = pytest.mark.wayland


@pytest.fixture
def formation_pictures(start_game, desktop, design, screenshots):
    """A new game's pictures for each try: a Wayland test that fails is tried
    again (see conftest.py), and a try on the pictures that failed would
    only fail again."""
    return pictures_of_a_new_game(start_game, desktop, design, screenshots)

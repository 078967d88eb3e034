"""The formation and the window's size under Wine, as on X11."""

import pytest

from test_formation import (formation_pictures, test_all_28_saucers_stand_in_formation_at_the_start,
                            test_the_formation_marches_right_in_whole_steps)
from test_game_over import (game_over, test_the_game_over_window_has_its_designed_client_size,
                            test_the_game_over_window_opens_once_the_lives_are_gone)

pytestmark = pytest.mark.windows

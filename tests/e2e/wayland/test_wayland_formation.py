"""The formation on the screen of the real game, on Wayland."""

import pytest

from test_formation import (formation_pictures, test_all_28_saucers_stand_in_formation_at_the_start,
                            test_the_formation_marches_right_in_whole_steps)

pytestmark = pytest.mark.wayland

"""The paddle by mouse and by keypad, and the buttons' speeds, under Wine."""

import pytest

from test_input import (test_keys_with_numlock_on_step_the_paddle, test_the_paddle_centre_follows_the_pointer,
                        test_the_right_button_held_slows_the_ball)

pytestmark = pytest.mark.windows

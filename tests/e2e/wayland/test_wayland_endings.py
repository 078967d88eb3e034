"""Game over and the ways the real game ends on Wayland: the close controls
are the buttons of the frame Qt draws."""

import pytest

from test_endings import (test_a_click_on_end_ends_the_game_with_status_0,
                          test_closing_the_game_over_window_ends_the_game_with_status_0,
                          test_closing_the_game_window_ends_the_game_with_status_0,
                          test_the_paddle_follows_the_held_pointer_out_of_the_window)

pytestmark = pytest.mark.wayland

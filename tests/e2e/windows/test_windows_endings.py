"""The ways a game ends under Wine: END, the close control of either window,
a run-time error's box."""

import pytest

from test_endings import (test_a_click_on_end_ends_the_game_with_status_0,
                          test_a_run_time_error_shows_its_box_with_plain_text,
                          test_the_end_key_on_the_game_window_ends_nothing_and_the_manual_page_says_so,
                          test_closing_the_game_over_window_ends_the_game_with_status_0,
                          test_closing_the_game_window_ends_the_game_with_status_0,
                          test_the_paddle_follows_the_held_pointer_out_of_the_window)
from test_restore_and_focus import test_end_keeps_the_focus_and_return_ends_the_game

pytestmark = pytest.mark.windows

"""The game window's frame under Wine and openbox: whatever the player does
to it, the window comes back to its fixed size, and the game goes on while
it is minimized."""

import pytest

from test_frame import (test_the_game_goes_on_while_minimized, test_the_window_comes_back_to_its_size,
                        test_the_window_opens_with_the_designed_client_size)

pytestmark = pytest.mark.windows

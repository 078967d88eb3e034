"""The game-over window of the real game, on Wayland."""

import pytest

from test_game_over import (game_over, test_the_game_over_window_has_its_designed_client_size,
                            test_the_game_over_window_opens_once_the_lives_are_gone,
                            test_the_game_window_is_gone_at_game_over)

pytestmark = pytest.mark.wayland

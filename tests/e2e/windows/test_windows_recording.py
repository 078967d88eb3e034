"""Sessions played under Wine verify in the Linux driver, and Linux and page
recordings replay under Wine to the same states: recordings are one
format, byte for byte, LF line ends included."""

import pytest

from test_recording import (game_over_recording, test_a_full_disk_is_told_once_and_the_game_goes_on,
                            test_a_game_over_and_end_verify,
                            test_a_sent_recording_replayed_in_the_window_records_the_same_states,
                            test_a_session_of_random_moves_and_keys_verifies)
from test_recording import test_a_replay_in_the_window_ends_where_the_recording_ends as replay_ends

pytestmark = pytest.mark.windows


def test_a_recording_made_on_windows_has_lf_line_ends_only(game_over_recording):
    assert b"\r" not in game_over_recording.read_bytes()


def test_a_replay_in_the_window_ends_where_the_recording_ends(request, start_game, desktop, build_dir, tmp_path):
    replay_ends("game_over_recording", request, start_game, desktop, build_dir, tmp_path)

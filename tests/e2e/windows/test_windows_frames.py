"""The game window's frames under Wine come at the display's pace, as on the
Linux desktop: while only the ball and the formation move, the window paints
no more often than the display refreshes, however often the game ticks
(the ball's two timers every 11 ms, some 90 changes a second), and the
frames keep coming."""

import re

import pytest

from game_window import GameWindow
from xsession import wait_until

pytestmark = pytest.mark.windows

FRAME_LOG = {"QT_LOGGING_RULES": "alienball.frames=true"}
FRAME = re.compile(r"^alienball\.frames: frame Form1 at=(\d+)$", re.MULTILINE)
# Wine tells its virtual screen's rate as 60 Hz, which is also the rate the
# game takes for a display that tells none.
REFRESH_RATE = 60
# Frames are counted from a second into the game, past its first paints,
# over three seconds of play.
SETTLED_US = 1_000_000
SPAN_US = 3_000_000


def frame_times(game):
    """When each of the game window's frames was done, in microseconds."""
    return [int(at) for at in FRAME.findall(game.process.stderr)]


def frames_span(game):
    """The time from the game window's first frame to its last."""
    times = frame_times(game)
    return times[-1] - times[0] if times else 0


def test_frames_come_at_the_displays_pace_while_the_ball_moves(start_game, desktop, design):
    game = GameWindow(start_game(env=FRAME_LOG), desktop, design)
    assert game.painted_shot() is not None, "Form1 was never painted"
    assert wait_until(lambda: frames_span(game) >= SETTLED_US + SPAN_US, 60), \
        f"frames for {frames_span(game) / 1000:.0f} ms only"
    times = frame_times(game)
    counted = [at for at in times if times[0] + SETTLED_US <= at <= times[0] + SETTLED_US + SPAN_US]
    span = counted[-1] - counted[0]
    # Each frame waits a whole period after the time the one before was due,
    # so however late a busy machine paints some of them, the span holds no
    # more frames than the display refreshes in it, give or take the ends.
    most = span * REFRESH_RATE / 1e6 + 2
    assert len(counted) - 1 <= most, \
        f"{len(counted)} frames in {span / 1000:.0f} ms, at most {most:.0f} at {REFRESH_RATE} Hz"
    assert wait_until(lambda: len(frame_times(game)) > len(times), 10), "the frames stopped"

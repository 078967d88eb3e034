"""The game at 150 % (Wine's LogPixels at 144, as a Windows player's
display setting): the client area is the design's size at that scale, the
saucers are drawn anew at 45 pixels and shown pixel for pixel, and the
session's recording says the scale and verifies."""

import pathlib
import subprocess

import pytest

from test_recording import lines_of, verify
from xsession import wait_until

pytestmark = pytest.mark.windows

WINE_RUN = pathlib.Path(__file__).resolve().parents[2] / "windows" / "wine-run"
DESKTOP_KEY = "HKCU\\Control Panel\\Desktop"


def saucers_shown_exactly(shot, saucer, side, seen):
    """How many places of the client show the saucer's top-left SEEN x SEEN
    pixels (what the box's inside shows of it, inside its sunken edge) pixel
    for pixel: found by their middle row, then checked row by row."""
    width, height = shot.client

    def row(y):
        start = 3 * ((shot.top + y) * shot.width + shot.left)
        return shot.pixels[start:start + 3 * width]

    def saucer_row(r):
        return saucer[3 * side * r:3 * (side * r + seen)]

    half = seen // 2
    found = 0
    for y in range(half, height - (seen - half)):
        line = row(y)
        at = line.find(saucer_row(half))
        while at != -1:
            left, top = at // 3, y - half
            if at % 3 == 0 and all(row(top + r)[3 * left:3 * (left + seen)] == saucer_row(r) for r in range(seen)):
                found += 1
            at = line.find(saucer_row(half), at + 1)
    return found


@pytest.fixture
def screen_at_150_percent(wine_server):
    def reg(*arguments):
        subprocess.run([str(WINE_RUN), "reg", *arguments], env=wine_server, check=False, timeout=60,
                       capture_output=True)
    reg("add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f")
    yield
    reg("delete", DESKTOP_KEY, "/v", "LogPixels", "/f")


def test_at_150_percent_the_window_scales_and_its_recording_verifies(screen_at_150_percent, start_game, desktop,
                                                                     build_dir, tmp_path):
    recording = tmp_path / "game.txt"
    game = start_game("--record", recording)
    form1 = game.window(desktop, "Form1")
    assert form1, game.stderr
    client = desktop.settled_client(form1)
    # 659 x 489 logical pixels, each edge to the nearest device pixel.
    assert client.size == (989, 734)
    # Every saucer is the drawing made at 45 pixels, one device pixel for
    # each of its own: nothing resampled. The inside of a box, within its
    # sunken edge, shows some 39 device pixels of it at 150 %. A shot taken
    # as the formation steps may catch a frame half drawn, so the next one is
    # looked at.
    saucer = subprocess.run([str(build_dir / "saucer_pixels"), "45"], capture_output=True, check=True,
                            timeout=30).stdout
    counts = []
    assert wait_until(lambda: counts.append(saucers_shown_exactly(desktop.shot(client, client.size), saucer, 45, 36))
                      or counts[-1] == 28, 10), f"exact saucers in each shot: {counts}"
    assert wait_until(lambda: len(lines_of(recording)) > 2, 10)
    desktop.close(form1)
    assert game.wait_exit(10) == 0, game.stderr
    assert lines_of(recording)[0].endswith(", screen scale 1.5")
    status, told = verify(build_dir, recording)
    assert status == 0, told

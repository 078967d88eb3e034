"""The game at 100 % and 150 % (Wine's LogPixels at 96 and 144, as a Windows
player's display setting): the client area is the design's size at that
scale to the device pixel, every saucer's box shows the picture as the game
has it at that scale pixel for pixel, all of the box's inside and nothing
resampled, and the session's recording says the scale and verifies."""

import pathlib
import subprocess

import pytest

from test_recording import lines_of, verify
from xsession import wait_until

pytestmark = pytest.mark.windows

WINE_RUN = pathlib.Path(__file__).resolve().parents[2] / "windows" / "wine-run"
DESKTOP_KEY = "HKCU\\Control Panel\\Desktop"

# LogPixels, the scale, the client area (659 x 489 logical pixels, each edge
# to the nearest device pixel), the picture's side at that scale (the
# carried JPEG at 100 %, the saucer drawn anew at 45 pixels at 150 %), and
# how much of it the inside of a box shows within its sunken edge: 29 of the
# box's 33 logical pixels, which at 150 % are 43 or 44 device pixels as the
# inside's edges round.
SCALES = [
    pytest.param(96, "1", (659, 489), 30, 29, id="100%"),
    pytest.param(144, "1.5", (989, 734), 45, 43, id="150%"),
]


def saucers_shown_exactly(shot, picture, side, seen):
    """How many places of the client show the picture's top-left SEEN x SEEN
    pixels pixel for pixel: found by their middle row, then checked row by
    row."""
    width, height = shot.client

    def row(y):
        start = 3 * ((shot.top + y) * shot.width + shot.left)
        return shot.pixels[start:start + 3 * width]

    def picture_row(r):
        return picture[3 * side * r:3 * (side * r + seen)]

    half = seen // 2
    found = 0
    for y in range(half, height - (seen - half)):
        line = row(y)
        at = line.find(picture_row(half))
        while at != -1:
            left, top = at // 3, y - half
            if at % 3 == 0 and all(row(top + r)[3 * left:3 * (left + seen)] == picture_row(r) for r in range(seen)):
                found += 1
            at = line.find(picture_row(half), at + 1)
    return found


@pytest.fixture
def screen_at(wine_server):
    """Sets Wine's LogPixels for the games started after it; the prefix's
    own setting is back afterwards."""
    def reg(*arguments):
        subprocess.run([str(WINE_RUN), "reg", *arguments], env=wine_server, check=False, timeout=60,
                       capture_output=True)

    def set_log_pixels(log_pixels):
        reg("add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(log_pixels), "/f")
    yield set_log_pixels
    reg("delete", DESKTOP_KEY, "/v", "LogPixels", "/f")


@pytest.mark.parametrize("log_pixels, scale, client_size, side, seen", SCALES)
def test_the_window_is_the_design_at_the_scale_with_every_saucer_pixel_for_pixel_and_its_recording_verifies(
        screen_at, start_game, desktop, windows_program, wine_server, build_dir, tmp_path, log_pixels, scale,
        client_size, side, seen):
    screen_at(log_pixels)
    picture = subprocess.run([str(WINE_RUN), str(windows_program.parent / "picture_pixels.exe"), scale],
                             env=wine_server, capture_output=True, check=True, timeout=60).stdout
    assert len(picture) == 3 * side * side
    if scale != "1":
        # The saucer's own drawing, as every front end makes it.
        assert picture == subprocess.run([str(build_dir / "saucer_pixels"), str(side)], capture_output=True,
                                         check=True, timeout=30).stdout
    recording = tmp_path / "game.txt"
    game = start_game("--record", recording)
    form1 = game.window(desktop, "Form1")
    assert form1, game.stderr
    client = desktop.settled_client(form1)
    assert client.size == client_size
    # Every one of the 28 saucers, the whole inside of its box. A shot taken
    # as the formation steps may catch a frame half drawn, so the next one
    # is looked at.
    counts = []
    assert wait_until(lambda: counts.append(saucers_shown_exactly(desktop.shot(client, client.size), picture, side,
                                                                  seen)) or counts[-1] == 28, 10), \
        f"exact saucers in each shot: {counts}"
    assert wait_until(lambda: len(lines_of(recording)) > 2, 10)
    desktop.close(form1)
    assert game.wait_exit(10) == 0, game.stderr
    assert lines_of(recording)[0].endswith(f", screen scale {scale}")
    status, told = verify(build_dir, recording)
    assert status == 0, told

"""The game at 150 % (Wine's LogPixels at 144, as a Windows player's
display setting): the client area is the design's size at that scale, the
saucers are drawn anew at 45 pixels, and the session's recording says the
scale and verifies."""

import pathlib
import subprocess

import pytest

from test_recording import lines_of, verify
from xsession import wait_until

pytestmark = pytest.mark.windows

WINE_RUN = pathlib.Path(__file__).resolve().parents[2] / "windows" / "wine-run"
DESKTOP_KEY = "HKCU\\Control Panel\\Desktop"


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
    assert wait_until(lambda: len(lines_of(recording)) > 2, 10)
    desktop.close(form1)
    assert game.wait_exit(10) == 0, game.stderr
    assert lines_of(recording)[0].endswith(", screen scale 1.5")
    status, told = verify(build_dir, recording)
    assert status == 0, told

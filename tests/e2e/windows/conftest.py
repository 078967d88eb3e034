"""The Windows leg of the end-to-end tests: alienball.exe of the Windows
build (scripts/windows) under Wine, on the same virtual X screen with
openbox as the X11 leg, found and driven with the same tools (Wine's
windows are X windows). Each module here takes its tests from the X11 module
of the same name, and adds what only Windows does.

    python3 -m pytest tests/e2e -m windows --build build
    (ALIENBALL_WINDOWS_BUILD=folder names another Windows build than build-windows)

The leg runs only when asked for with -m windows: it needs the Windows
build, and the Linux build's alienball-sim checks its recordings. The
fixtures below stand in for the X11 ones of tests/e2e/conftest.py.
"""

import os
import pathlib
import shutil
import subprocess

import pytest

from game_starter import GameStarter
from game_window import GameWindow

HERE = pathlib.Path(__file__).resolve().parent
WINE_RUN = HERE.parents[1] / "windows" / "wine-run"


def pytest_configure(config):
    config.addinivalue_line("markers", "windows: alienball.exe under Wine (tests/e2e/windows)")


def pytest_collection_modifyitems(config, items):
    """Without -m windows the leg is left out, with a word why."""
    if "windows" in (config.getoption("-m") or ""):
        return
    skip = pytest.mark.skip(reason="the Windows leg runs with -m windows (scripts/test's Windows stage)")
    for item in items:
        if item.get_closest_marker("windows"):
            item.add_marker(skip)


def windows_path(argument):
    """A file of the test's folders as the Windows program names it: Wine
    shows the whole Linux tree as drive Z:."""
    if isinstance(argument, pathlib.PurePath):
        return "Z:" + str(argument).replace("/", "\\")
    return str(argument)


@pytest.fixture(scope="session")
def build_dir(pytestconfig):
    """The Linux build: its alienball-sim checks what the Windows game
    records."""
    build = pathlib.Path(pytestconfig.getoption("build")).resolve()
    if not os.access(build / "alienball-sim", os.X_OK):
        pytest.fail(f"no alienball-sim in {build}: build it first", pytrace=False)
    return build


@pytest.fixture(scope="session")
def windows_program():
    build = pathlib.Path(os.environ.get("ALIENBALL_WINDOWS_BUILD", "build-windows")).resolve()
    program = build / "alienball.exe"
    if not program.is_file():
        pytest.fail(f"no alienball.exe in {build}: build it first (scripts/windows)", pytrace=False)
    return program


@pytest.fixture(scope="session")
def wine_server(windows_program, x_session):
    """The leg's Wine server, in the build's own prefix, made ready once;
    stopped at the end."""
    env = {**x_session.env, "WINEPREFIX": str(windows_program.parent / "wine"), "WINEDEBUG": "-all"}
    subprocess.run([str(WINE_RUN), "cmd", "/c", "exit"], env=env, check=True, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = subprocess.Popen([shutil.which("wineserver"), "-f", "-p"], env=env)
    yield env
    subprocess.run([shutil.which("wineserver"), "-k"], env=env, check=False, timeout=30)
    server.wait(timeout=30)


class WindowsGameStarter(GameStarter):
    """Starts alienball.exe under Wine, its files named as Windows names
    them, and stops every one it started (as the X11 leg's starter does)."""

    def __init__(self, windows_program, wine_env, desktop, folder):
        super().__init__(WINE_RUN, wine_env, desktop, folder)
        self.windows_program = str(windows_program)

    def arguments(self, args):
        return [self.windows_program, *[windows_path(arg) for arg in args]]

    def environment(self, env):
        env = super().environment(env)
        # The Linux desktop's logging rules, by the name the Windows game
        # reads them under: Wine hands no QT_ variable on.
        if "QT_LOGGING_RULES" in env:
            env["ALIENBALL_LOGGING_RULES"] = env["QT_LOGGING_RULES"]
        return env

    def stop_all(self):
        super().stop_all()
        # Wine keeps the mouse buttons' state in its server, and learns of a
        # release only over one of its windows: a button let go off them (a
        # game over with the left button held) would stay down for the next
        # game. The next game starts a fresh server.
        if self.games:
            subprocess.run([shutil.which("wineserver"), "-k"], env=self.env, check=False, timeout=30)


@pytest.fixture
def start_game(windows_program, wine_server, x_session, desktop, tmp_path):
    starter = WindowsGameStarter(windows_program, wine_server, desktop, tmp_path)
    yield starter
    starter.stop_all()


@pytest.fixture(scope="module")
def module_game_starter(windows_program, wine_server, x_session, desktop, tmp_path_factory):
    starter = WindowsGameStarter(windows_program, wine_server, desktop, tmp_path_factory.mktemp("games"))
    yield starter
    starter.stop_all()


@pytest.fixture
def game(start_game, desktop, design):
    return GameWindow(start_game(), desktop, design)


@pytest.fixture(scope="session")
def screenshots():
    """The README's pictures come from the X11 leg."""
    return None

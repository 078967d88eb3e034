"""Fixtures of the end-to-end tests: the real game on a virtual X display
with the openbox window manager.

    python3 -m pytest tests/e2e --build build [--screenshots docs/screenshots]

`x_session` and `desktop` last the whole run; `start_game(*args, env=...)`
starts one more game process for the test (stopped after it) and `game` is a
game whose Form1 has shown. A test that needs its own command line:

    def test_a_recorded_session_ends_with_the_game(start_game, desktop, design, tmp_path):
        game = GameWindow(start_game("--record", tmp_path / "session.txt"), desktop, design)
        desktop.close(game.form1)
        assert game.process.wait_exit(5) == 0
        assert game.process.stderr == ""

`GameProcess` gives the exit status (`wait_exit`, `returncode`), `stdout` and
`stderr`; `GameWindow` the window ids, the client area and the player's moves.
"""

import os
import pathlib

import pytest

import desktop as desktop_module
import xsession
from game_starter import GameStarter
from game_window import GameWindow
from screen import Design


def pytest_addoption(parser):
    parser.addoption("--build", default="build", help="the build folder holding alienball and alienball-sim")
    parser.addoption("--screenshots", default=os.environ.get("ALIENBALL_SCREENSHOTS"),
                     help="save the README's pictures (game.png, game-over.png) into this folder "
                          "(or set ALIENBALL_SCREENSHOTS)")


@pytest.fixture(scope="session")
def build_dir(pytestconfig):
    build = pathlib.Path(pytestconfig.getoption("build")).resolve()
    for program in ("alienball", "alienball-sim"):
        if not os.access(build / program, os.X_OK):
            pytest.fail(f"no {program} in {build}: build it first", pytrace=False)
    return build


@pytest.fixture(scope="session")
def screenshots(pytestconfig):
    """The folder for the README's pictures, or None."""
    folder = pytestconfig.getoption("screenshots")
    if not folder:
        return None
    path = pathlib.Path(folder).resolve()
    path.mkdir(parents=True, exist_ok=True)
    return path


@pytest.fixture(scope="session")
def design(build_dir):
    return Design.from_driver(str(build_dir / "alienball-sim"))


@pytest.fixture(scope="session")
def x_session():
    missing = xsession.missing_tools(desktop_module.TOOLS)
    if missing:
        pytest.fail(f"missing {', '.join(missing)} (scripts/install-deps installs them)", pytrace=False)
    with xsession.XSession(window_manager=True) as session:
        yield session


@pytest.fixture(scope="session")
def desktop(x_session):
    return desktop_module.Desktop(x_session.env)


@pytest.fixture
def start_game(build_dir, x_session, desktop, tmp_path):
    """start_game(*args, env=None) -> GameProcess: one more game, with extra
    command-line arguments and environment; each is stopped after the
    test, and its standard error is printed (shown when the test fails)."""
    starter = GameStarter(build_dir / "alienball", x_session.env, desktop, tmp_path)
    yield starter
    starter.stop_all()


@pytest.fixture
def game(start_game, desktop, design):
    """A new game whose Form1 has shown."""
    return GameWindow(start_game(), desktop, design)


@pytest.fixture(scope="module")
def module_game_starter(build_dir, x_session, desktop, tmp_path_factory):
    """start_game for module fixtures: games that several read-only tests
    look at."""
    starter = GameStarter(build_dir / "alienball", x_session.env, desktop, tmp_path_factory.mktemp("games"))
    yield starter
    starter.stop_all()

"""The Wayland leg of the end-to-end tests: the tests that make sense on a
Wayland desktop, run against the real game as a native Wayland client of
weston, nested in a virtual X screen (westonsession.py), found and driven on
the screen (wayland_desktop.py). Each module here takes its tests from the
X11 module of the same name, and adds what only Wayland does.

    python3 -m pytest tests/e2e -m wayland        only this leg
    python3 -m pytest tests/e2e -m "not wayland"  only X11

The fixtures below stand in for the X11 ones of tests/e2e/conftest.py.
"""

import pytest

import desktop as desktop_module
import westonsession
import xsession
from wayland_desktop import WaylandDesktop


@pytest.fixture(scope="session")
def x_session():
    missing = xsession.missing_tools(desktop_module.TOOLS + westonsession.TOOLS)
    if missing:
        pytest.fail(f"missing {', '.join(missing)} (scripts/install-deps installs them)", pytrace=False)
    with westonsession.WestonSession() as session:
        yield session


@pytest.fixture(scope="session")
def desktop(x_session):
    wayland_desktop = WaylandDesktop(x_session.env)
    yield wayland_desktop
    wayland_desktop.disconnect()


@pytest.fixture(scope="session")
def screenshots():
    """The README's pictures come from the X11 leg."""
    return None


def pytest_collection_modifyitems(items):
    """A Wayland test that fails is tried again, twice at most: weston's X11
    backend moves its pointer by the differences between X's moves, and now
    and then a move is lost on the way (the desktop brings the two pointers
    together before each move, which makes it rare, not impossible). A
    fault of the game fails every try."""
    for item in items:
        if item.get_closest_marker("wayland"):
            item.add_marker(pytest.mark.flaky(reruns=2))

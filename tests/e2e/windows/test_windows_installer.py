"""The installer run silently under Wine, as a player without administrator
rights runs it: the game lands in the user's own programs folder with a
Start-menu entry, starts from there, and the uninstaller takes away
everything the installer put down."""

import getpass
import pathlib
import subprocess

import pytest

from xsession import wait_until

pytestmark = pytest.mark.windows


def run(wine_env, *command, timeout=120):
    return subprocess.run([str(pathlib.Path(__file__).parents[2] / "windows" / "wine-run"), *command],
                          env=wine_env, capture_output=True, text=True, timeout=timeout)


@pytest.fixture
def installer(windows_program):
    found = sorted((windows_program.parent / "packages").glob("alienball-*-setup.exe"))
    if not found:
        pytest.fail(f"no installer in {windows_program.parent / 'packages'}: build it first (scripts/windows)",
                    pytrace=False)
    return found[-1]


def test_the_installer_installs_per_user_and_the_uninstaller_removes_everything(installer, wine_server, tmp_path):
    user = pathlib.Path(wine_server["WINEPREFIX"]) / "drive_c" / "users" / getpass.getuser()
    folder = user / "AppData" / "Local" / "Programs" / "alienball"
    entry = user / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "alienball.lnk"
    installed = run(wine_server, str(installer), "/S")
    assert installed.returncode == 0, installed.stderr
    assert sorted(path.name for path in folder.iterdir()) == \
        ["LICENSE.txt", "README.txt", "alienball.exe", "uninstall.exe"]
    assert entry.is_file()

    version = run(wine_server, str(folder / "alienball.exe"), "--version")
    assert version.returncode == 0, version.stderr
    assert version.stdout.startswith("alienball "), version.stdout
    uninstall_key = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\alienball"
    assert run(wine_server, "reg", "query", uninstall_key).returncode == 0

    # The uninstaller copies itself away and runs from there: the folder
    # goes a moment after it returns.
    uninstalled = run(wine_server, str(folder / "uninstall.exe"), "/S")
    assert uninstalled.returncode == 0, uninstalled.stderr
    assert wait_until(lambda: not folder.exists(), 30), sorted(folder.iterdir())
    assert not entry.exists()
    assert run(wine_server, "reg", "query", uninstall_key).returncode != 0

"""A private X display for the real game: Xvfb, optionally the openbox window
manager, and a runtime folder of its own.

The end-to-end tests, scripts/screenshot and bench/measure all start the
game's display through this module:

    with XSession(window_manager=True) as session:
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=session.env)
"""

import os
import select
import shutil
import subprocess
import tempfile
import time

# Tools that every user of a session needs; the end-to-end tests need more.
SESSION_TOOLS = ("Xvfb",)
WINDOW_MANAGER_TOOLS = ("openbox", "wmctrl")


class SessionError(RuntimeError):
    """The display or the window manager did not come up."""


def missing_tools(tools):
    return [tool for tool in tools if shutil.which(tool) is None]


def wait_until(condition, timeout, interval=0.05):
    """Polls CONDITION until it returns something true or TIMEOUT seconds
    pass; returns its last result."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(interval)


def read_line(fd, timeout):
    """One line from FD, without its newline; what came if TIMEOUT seconds
    pass first. Xvfb writes the display number and the newline in two
    writes, and fails if the pipe closes between them."""
    deadline = time.monotonic() + timeout
    text = b""
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(fd, 64) if ready else b""
        if not chunk:
            break
        text += chunk
    return text.decode().strip()


class XSession:
    """Xvfb on a free display number, with the environment a program needs
    to use it (DISPLAY, the xcb platform plugin, a private runtime folder)."""

    def __init__(self, screen="1280x1024x24", window_manager=False):
        self.screen = screen
        self.window_manager = window_manager
        self.scratch = None
        self.env = None
        self.display = None
        self._xvfb = None
        self._wm = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *_):
        self.stop()

    def path(self, name):
        return os.path.join(self.scratch, name)

    def start(self):
        missing = missing_tools(SESSION_TOOLS + (WINDOW_MANAGER_TOOLS if self.window_manager else ()))
        if missing:
            raise SessionError(f"missing {', '.join(missing)} (scripts/install-deps installs them)")
        self.scratch = tempfile.mkdtemp(prefix="alienball-x-")
        try:
            self._start_xvfb()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.stop()
            raise

    def _start_xvfb(self):
        # Xvfb picks a free display number and writes it to the pipe.
        read_end, write_end = os.pipe()
        with open(self.path("xvfb.log"), "w") as log:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write_end)
        try:
            number = read_line(read_end, 10)
        finally:
            os.close(read_end)
        if not number:
            raise SessionError("Xvfb did not start: " + self.log("xvfb.log"))
        self.display = ":" + number
        runtime = self.path("runtime")
        os.mkdir(runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR")}
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)

    def _start_window_manager(self):
        with open(self.path("openbox.log"), "w") as log:
            self._wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                        stdin=subprocess.DEVNULL, stdout=log, stderr=log)

        def answers():
            return subprocess.run(["wmctrl", "-m"], env=self.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0
        if not wait_until(answers, 10):
            raise SessionError("openbox did not start: " + self.log("openbox.log"))

    def log(self, name):
        try:
            with open(self.path(name)) as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        for process in (self._wm, self._xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._wm = self._xvfb = None
        if self.scratch is not None:
            shutil.rmtree(self.scratch, ignore_errors=True)
            self.scratch = None

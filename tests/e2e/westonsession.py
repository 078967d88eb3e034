"""A private Wayland desktop for the real game: weston, Debian's reference
compositor, with its X11 backend in a window that fills a private Xvfb
screen. X's pointer and keys, from xdotool, reach weston there, and weston
hands them to the Wayland window under the pointer.

    with WestonSession() as session:
        subprocess.run(["build/alienball"], env=session.env)   # QT_QPA_PLATFORM=wayland
"""

import os
import subprocess

from xsession import SessionError, XSession, missing_tools, wait_until

TOOLS = ("weston", "import", "xdotool")
WIDTH, HEIGHT = 1280, 1024
# A desktop of one colour that nothing in the game has, no panel, no screen
# lock or blanking and no animations: what is on the screen is the windows.
BACKGROUND = (0x20, 0x40, 0x60)
WESTON_INI = f"""\
[core]
idle-time=0

[shell]
background-color=0xff{BACKGROUND[0]:02x}{BACKGROUND[1]:02x}{BACKGROUND[2]:02x}
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
"""


class WestonSession:
    """weston on a free Xvfb display, with the environment a Qt program needs
    to be its Wayland client (WAYLAND_DISPLAY, the wayland platform plugin,
    the runtime folder that holds the socket)."""

    def __init__(self):
        self.x = XSession(screen=f"{WIDTH}x{HEIGHT}x24")
        self.env = None
        self._weston = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *_):
        self.stop()

    def start(self):
        missing = missing_tools(TOOLS)
        if missing:
            raise SessionError(f"missing {', '.join(missing)} (scripts/install-deps installs them)")
        self.x.start()
        try:
            # Now and then, on a busy machine, weston's shell never paints
            # its desktop (it stays so for minutes); a new weston does.
            for attempt in range(3):
                try:
                    self._start_weston()
                    return
                except SessionError:
                    self._stop_weston()
                    if attempt == 2:
                        raise
        except BaseException:
            self.stop()
            raise

    def _start_weston(self):
        config = self.x.path("weston.ini")
        with open(config, "w") as ini:
            ini.write(WESTON_INI)
        socket = "wayland-alienball"
        with open(self.x.path("weston.log"), "w") as log:
            # Pixman draws in software at a fraction of GL's cost on a
            # machine without a graphics card.
            self._weston = subprocess.Popen(
                ["weston", f"--config={config}", "--backend=x11-backend.so", "--use-pixman", f"--socket={socket}",
                 f"--width={WIDTH}", f"--height={HEIGHT}"],
                env=self.x.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.env = {**self.x.env, "WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}
        if not wait_until(self._desktop_shown, 15):
            raise SessionError("weston did not show its desktop: " + self.x.log("weston.log"))
        if not wait_until(self._pointer_followed, 10):
            raise SessionError("weston's pointer does not follow X's: " + self.x.log("weston.log"))

    def _desktop_shown(self):
        """weston's shell has painted its background on the X screen."""
        if self._weston.poll() is not None:
            raise SessionError("weston ended: " + self.x.log("weston.log"))
        if not os.path.exists(os.path.join(self.x.env["XDG_RUNTIME_DIR"], self.env["WAYLAND_DISPLAY"])):
            return False
        # The far corner: weston draws its pointer at the near one until the
        # pointer first moves.
        corner = f"1x1+{WIDTH - 1}+{HEIGHT - 1}"
        pixel = subprocess.run(["import", "-window", "root", "-crop", corner, "-depth", "8", "rgb:-"],
                               env=self.x.env, capture_output=True, timeout=10).stdout
        return tuple(pixel) == BACKGROUND

    def _pointer_followed(self):
        """X's pointer, moved by xdotool, is where weston draws its own. A
        weston just started may lose the first moves, and keep its pointer
        apart from X's until X's has been at the screen's edge: the pointer
        goes there first, then to the middle, where weston must draw it."""
        x, y = WIDTH // 2, HEIGHT // 2
        for place in ((0, 0), (x, y)):
            subprocess.run(["xdotool", "mousemove", str(place[0]), str(place[1])], env=self.x.env, check=True)
        # The arrow's tip is its hot spot: the drawing lies below and right
        # of it.
        box = subprocess.run(["import", "-window", "root", "-crop", f"12x12+{x}+{y}", "-depth", "8", "rgb:-"],
                             env=self.x.env, capture_output=True, timeout=10).stdout
        return len(box) == 3 * 12 * 12 and any(tuple(box[i:i + 3]) != BACKGROUND for i in range(0, len(box), 3))

    def stop(self):
        self._stop_weston()
        self.x.stop()

    def _stop_weston(self):
        if self._weston is not None and self._weston.poll() is None:
            self._weston.terminate()
            try:
                self._weston.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self._weston.kill()
                self._weston.wait()
        self._weston = None

"""What a player does on the X display and what the window manager shows,
through xdotool, wmctrl, xwininfo, xprop and ImageMagick's import."""

import re
import subprocess
import time
from dataclasses import dataclass

from screen import GAME_CLIENT, Shot
from xsession import wait_until

TOOLS = ("xdotool", "wmctrl", "xwininfo", "xprop", "xev", "import")


@dataclass(frozen=True)
class Client:
    """A window's client area on the screen, and whether it is mapped."""
    x: int
    y: int
    width: int
    height: int
    map_state: str

    @property
    def size(self):
        return self.width, self.height


class Desktop:
    def __init__(self, env):
        self.env = env
        self.numlock = False

    def run(self, *command, check=True, timeout=10):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=check,
                              timeout=timeout).stdout

    # ---- Windows --------------------------------------------------------------

    def window_id(self, name, pid=None):
        """The id of the visible window named exactly NAME (of process PID),
        or None."""
        owner = ["--pid", str(pid)] if pid is not None else []
        out = self.run("xdotool", "search", "--all", "--onlyvisible", *owner, "--name", f"^{name}$", check=False)
        ids = out.split()
        return ids[0] if ids else None

    def client(self, window):
        out = self.run("xwininfo", "-id", window, check=False)

        def field(label):
            found = re.search(rf"^\s*{label}:\s*(\S+)", out, re.MULTILINE)
            return found[1] if found else None
        if field("Width") is None:
            return None
        return Client(int(field("Absolute upper-left X")), int(field("Absolute upper-left Y")),
                      int(field("Width")), int(field("Height")), field("Map State"))

    def settled_client(self, window, timeout=5):
        """The window's client area once it is mapped and the window manager
        has stopped moving it (the same in two looks 0.1 s apart), or None."""
        looks = [None]

        def settled():
            time.sleep(0.1)
            client = self.client(window)
            still = client is not None and client.map_state == "IsViewable" and client == looks[0]
            looks[0] = client
            return still
        return looks[0] if wait_until(settled, timeout) else None

    def frame_of(self, window):
        """The window manager's frame around WINDOW."""
        out = self.run("xwininfo", "-id", window, "-children")
        return re.search(r"Parent window id: (\S+)", out)[1]

    def maximized(self, window):
        return "MAXIMIZED" in self.run("xprop", "-id", window, "_NET_WM_STATE", check=False)

    def resize(self, window, width, height):
        self.run("xdotool", "windowsize", window, str(width), str(height))

    def set_maximized(self, window, on):
        self.run("wmctrl", "-i", "-r", window, "-b", ("add" if on else "remove") + ",maximized_vert,maximized_horz")

    def minimize(self, window):
        self.run("xdotool", "windowminimize", window)

    def activate(self, window):
        self.run("xdotool", "windowactivate", window, check=False)

    def make_room(self, window):
        """Nothing: the window manager places a new window with room for
        the pointer around it."""

    def close(self, window):
        """The close control of the window's frame."""
        self.run("wmctrl", "-i", "-c", window)

    def watch_structure(self, window, log_path):
        """Starts xev on WINDOW's structure events (moves, sizes, maps) into
        LOG_PATH; the caller ends the process."""
        log = open(log_path, "w")
        return subprocess.Popen(["xev", "-id", window, "-event", "structure"], env=self.env,
                                stdout=log, stderr=subprocess.STDOUT)

    # ---- The screen -----------------------------------------------------------

    def shot(self, client, size=GAME_CLIENT):
        """The whole screen, read at the client pixels of CLIENT."""
        ppm = subprocess.run(["import", "-depth", "8", "-window", "root", "ppm:-"], env=self.env,
                             capture_output=True, check=True, timeout=10).stdout
        return Shot(ppm, client.x, client.y, size)

    def save_picture(self, window, path):
        """The window's picture with the frame the window manager gives it."""
        self.run("import", "-window", self.frame_of(window), f"png:{path}")

    # ---- Pointer and keys -----------------------------------------------------

    def pointer_to(self, x, y):
        self.run("xdotool", "mousemove", "--", str(x), str(y))

    def park_pointer(self):
        """Away from where a new window opens, so that no move reaches it
        unasked."""
        self.pointer_to(0, 0)

    def pointer_to_client(self, client, x, y):
        self.pointer_to(client.x + x, client.y + y)

    def button_down(self, button):
        self.run("xdotool", "mousedown", str(button))

    def button_up(self, button):
        self.run("xdotool", "mouseup", str(button))

    def click(self, button):
        self.run("xdotool", "click", str(button))

    def key(self, name):
        self.run("xdotool", "key", name)

    def numlock_on(self):
        """NumLock on, so that the keypad's 4 and 6 are digits. A new X
        server starts with it off, and only this turns it on."""
        if not self.numlock:
            self.key("Num_Lock")
            self.numlock = True

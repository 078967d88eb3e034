"""What a player does on the Wayland desktop of a WestonSession and what it
shows.

The pointer and the keys are xdotool's, as on X11: weston's window fills the
X screen, so X's coordinates are the compositor's. Other programs cannot
look a Wayland window up, so the game's windows are found on the screen:
Qt draws each one's frame (its own decoration, weston draws none), a title
bar 30 pixels high and a border of 3, in one grey, and the client area of
Form1 or Form2 has a size of its own. A window's "id" here is its name.
"""

import os
import re
import signal
import time

import screen
from desktop import Client, Desktop
from westonsession import HEIGHT, WIDTH
from xscreen import XScreen
from xsession import wait_until

TITLE_BAR = 30
BORDER = 3
FRAME_GREY = b"\xef"
# The decoration's buttons, from the client area's right edge, in the middle
# of the title bar.
CLOSE_BUTTON = 17
MAXIMIZE_BUTTON = 40
MINIMIZE_BUTTON = 63
CLIENT_SIZES = {"Form1": screen.GAME_CLIENT, "Form2": screen.GAME_OVER_CLIENT}
# The room a test needs left of the game window for the pointer
# (GameWindow.lose_every_life); weston places a new window at random.
ROOM_LEFT = 240


def grey_runs(row):
    """(first pixel, length) of each run of the frame's grey in a row of RGB
    bytes, at least 100 pixels long."""
    for run in re.finditer(re.escape(FRAME_GREY) + b"{300,}", row):
        first, end = (run.start() + 2) // 3, run.end() // 3
        yield first, end - first


def windows_on(pixels, width=WIDTH, height=HEIGHT):
    """The client areas (x, y, width, height) of the framed windows on a
    screenshot of RGB bytes. A frame's rows of plain grey share its middle:
    the full-width ones at the bottom of the title bar, and the border below
    the client area, whose corners are rounded."""
    frames = {}
    plain = FRAME_GREY * 300
    for y in range(height):
        row = pixels[3 * width * y:3 * width * (y + 1)]
        if plain not in row:
            continue
        for first, length in grey_runs(row):
            frames.setdefault(2 * first + length, {})[y] = (first, length)
    found = []
    for rows in frames.values():
        first, widest = max(rows.values(), key=lambda run: run[1])
        title_ends = [y for y, run in rows.items() if run[1] == widest and rows.get(y + 1, (0, 0))[1] != widest]
        border_starts = sorted(y for y in rows if y - 1 not in rows)
        for end in title_ends:
            below = [start for start in border_starts if start > end + 1]
            if below:
                found.append((first + BORDER, end + 1, widest - 2 * BORDER, below[0] - end - 1))
    return found


class WaylandDesktop(Desktop):
    def __init__(self, env):
        super().__init__(env)
        self.x_screen = XScreen(env["DISPLAY"])
        self.last_seen = {}
        self.buttons_held = set()

    def disconnect(self):
        """Ends the connection that reads the screen, before its X server."""
        self.x_screen.close()

    def screen_pixels(self):
        return self.x_screen.rgb(WIDTH, HEIGHT)

    def shot(self, client, size=screen.GAME_CLIENT):
        ppm = f"P6 {WIDTH} {HEIGHT} 255\n".encode() + self.screen_pixels()
        return screen.Shot(ppm, client.x, client.y, size)

    def find(self, name):
        """The client area of the window NAME on the screen now, or None."""
        size = CLIENT_SIZES[name]
        for x, y, width, height in windows_on(self.screen_pixels()):
            if (width, height) == size:
                self.last_seen[name] = (x, y, width, height)
                return x, y, width, height
        return None

    # ---- Windows --------------------------------------------------------------

    def window_id(self, name, pid=None):
        """NAME if it is on the screen. The game PID is paused while the
        screen is searched, so that it has played no further once its window
        is found than when the window showed, as the X11 leg's quick look
        up allows."""
        if pid is None:
            return name if self.find(name) else None
        os.kill(pid, signal.SIGSTOP)
        try:
            return name if self.find(name) else None
        finally:
            os.kill(pid, signal.SIGCONT)

    def client(self, window):
        """The window's client area; where it was last seen, unmapped, once it
        has left the screen (minimized or hidden)."""
        found = self.find(window)
        if found:
            return Client(*found, "IsViewable")
        last = self.last_seen.get(window)
        return Client(*last, "IsUnMapped") if last else None

    def maximized(self, window):
        """A window spans the whole screen."""
        return any(width + 2 * BORDER == WIDTH for _, _, width, _ in windows_on(self.screen_pixels()))

    def click_title_bar(self, window, from_right):
        client = self.client(window)
        self.pointer_to(client.x + client.width - from_right, client.y - TITLE_BAR // 2)
        self.click(1)

    def close(self, window):
        self.click_title_bar(window, CLOSE_BUTTON)

    def set_maximized(self, window, on):
        """The maximize button of the window's frame; the game restores the
        window by itself, so there is no button to restore it."""
        assert on, "the game window is never left maximized"
        self.click_title_bar(window, MAXIMIZE_BUTTON)

    def minimize(self, window):
        self.click_title_bar(window, MINIMIZE_BUTTON)

    def activate(self, window):
        """A click on the title, which brings the window to the front with
        the keyboard focus."""
        client = self.client(window)
        self.click_title_bar(window, client.width // 2)

    def place(self, window, x, y):
        """Drags the window by its title bar until its client area starts
        at X, Y; the pointer ends parked."""
        for attempt in range(4):
            self.park_pointer()
            # The look waits for the parked pointer to leave the frame.
            client = wait_until(lambda: self.find(window), 5)
            assert client, f"{window} is not on the screen"
            if client[:2] == (x, y):
                return
            # The last look only sees where the third drag took it.
            if attempt < 3:
                self.drag((client[0] + client[2] // 2, client[1] - TITLE_BAR // 2), (x - client[0], y - client[1]))
        raise AssertionError(f"{window} did not move to {x}, {y}: {self.client(window)}")

    def drag(self, start, by, steps=10):
        self.pointer_to(*start)
        self.button_down(1)
        try:
            # weston starts the move once the press has reached the game's
            # decoration and come back to it as a request: until then the
            # pointer must not leave the title bar.
            time.sleep(0.3)
            for step in range(1, steps + 1):
                self.pointer_to(start[0] + by[0] * step // steps, start[1] + by[1] * step // steps)
                time.sleep(0.02)
        finally:
            self.button_up(1)

    def make_room(self, window):
        """Drags the window where there is room for the pointer around it,
        unless it is there already."""
        client = self.client(window)
        if client.x < ROOM_LEFT:
            self.place(window, ROOM_LEFT, client.y)

    def park_pointer(self):
        """The screen's bottom right pixel, which weston never places a new
        window over: it keeps a window's whole frame on the screen."""
        self.pointer_to(WIDTH - 1, HEIGHT - 1)

    def pointer_to(self, x, y):
        """X's pointer to X, Y, and weston's with it: weston's X11 backend
        moves its pointer by the differences between X's moves, so the two
        can drift apart (a move lost while weston starts, or while it moves
        a window). At the screen's edges both stop: unless a button is held
        (a drag, whose every move the game may see), the pointer first
        touches the top left corner (never a window's client area, which has
        its title bar above it) and the bottom right, where the two meet
        again."""
        if not self.buttons_held:
            super().pointer_to(0, 0)
            super().pointer_to(WIDTH - 1, HEIGHT - 1)
        super().pointer_to(x, y)

    def button_down(self, button):
        super().button_down(button)
        self.buttons_held.add(button)

    def button_up(self, button):
        super().button_up(button)
        self.buttons_held.discard(button)

    def save_picture(self, window, path):
        client = self.client(window)
        frame = (f"{client.width + 2 * BORDER}x{client.height + TITLE_BAR + BORDER}"
                 f"+{client.x - BORDER}+{client.y - TITLE_BAR}")
        self.run("import", "-window", "root", "-crop", frame, "+repage", f"png:{path}")

"""The pointer and the pixels of a virtual X display, from outside the
program under test: XTEST moves the pointer as a mouse would, GetImage
reads back what the X server holds. Used by bench/latency and bench/measure
(python3-xlib)."""

from Xlib import X, display
from Xlib.ext import xtest

# The paddle is black; antialiased edges, the grey ball and the window's
# face are all lighter than this on every channel.
DARK = bytes(1 if value < 64 else 0 for value in range(256))


class XPointer:
    """One connection to the display at NAME."""

    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        if not self.display.has_extension("XTEST"):
            raise RuntimeError(f"the X server at {name} has no XTEST extension")
        self._pid_atom = self.display.intern_atom("_NET_WM_PID")

    def close(self):
        self.display.close()

    def move(self, x, y):
        """Moves the pointer to X, Y on the screen; returns once the server
        has the motion."""
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()

    def window_of(self, pid, width):
        """The mapped top-level window WIDTH pixels wide of the process PID,
        and its place on the screen, or None."""
        for window in self.root.query_tree().children:
            try:
                owner = window.get_full_property(self._pid_atom, X.AnyPropertyType)
                if not owner or owner.value[0] != pid:
                    continue
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                if window.get_geometry().width != width:
                    continue
                origin = window.translate_coords(self.root, 0, 0)
                return window, (-origin.x, -origin.y)
            except Exception:  # a window that went away between two requests
                continue
        return None

    def dark_span(self, window, row, width, left=0):
        """The first and last dark pixel of the WIDTH pixels of ROW of WINDOW
        from LEFT on, counted from LEFT, or None."""
        data = window.get_image(left, row, width, 1, X.ZPixmap, 0xFFFFFFFF).data
        # Little-endian 32-bit pixels: blue, green, red, unused.
        blue, green, red = (int.from_bytes(data[channel::4].translate(DARK), "little") for channel in range(3))
        dark = (blue & green & red).to_bytes(width, "little")
        first = dark.find(1)
        return None if first < 0 else (first, dark.rfind(1))

    def first_pixel(self, window, x, y, width, height, light=True):
        """How far into the WIDTH x HEIGHT strip of WINDOW at X, Y (one of
        them 1 wide or high) the first light (or dark) pixel is, or None."""
        data = window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        for index in range(width * height):
            if (max(data[4 * index:4 * index + 3]) >= 64) == light:
                return index
        return None

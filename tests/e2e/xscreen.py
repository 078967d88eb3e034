"""The X screen's pixels in a few milliseconds, read straight from the X
server through libX11: a look with ImageMagick's import costs a process
start, half a second on a busy machine, and the Wayland leg looks for the
game's windows on the screen."""

import ctypes
import ctypes.util

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage, up to the ones read here."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def _xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


class XScreen:
    """A connection to DISPLAY that reads its root window."""

    def __init__(self, display):
        self._xlib = _xlib()
        self._display = self._xlib.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open the X display {display}")
        self._root = self._xlib.XDefaultRootWindow(self._display)

    def rgb(self, width, height):
        """The top left WIDTH x HEIGHT pixels, as RGB bytes row by row."""
        image = self._xlib.XGetImage(self._display, self._root, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            fields = image.contents
            if fields.bits_per_pixel != 32 or fields.bytes_per_line != 4 * width or fields.byte_order != 0:
                raise RuntimeError("the X screen is not 24-bit colour in 32-bit little-endian pixels")
            bgrx = ctypes.string_at(fields.data, 4 * width * height)
        finally:
            self._xlib.XDestroyImage(image)
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
        return bytes(rgb)

    def close(self):
        if self._display:
            self._xlib.XCloseDisplay(self._display)
            self._display = None

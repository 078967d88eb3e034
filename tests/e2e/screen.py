"""Reads what the player sees in a screenshot of the game window.

The places and sizes of the paddle, the ball and the aliens come from the
game's own design state, as the headless driver dumps it before anything has
happened (`Design.from_driver`); positions there are in twips, 15 to a
pixel. Client coordinates below are pixels from the top-left corner of the
game window's client area.
"""

import json
import subprocess

TWIPS = 15
# The design's client areas, which the dump does not carry (it reports the
# outer size): the game window 9885 x 7335 twips, the game-over window 6240 x
# 2850 twips.
GAME_CLIENT = (659, 489)
GAME_OVER_CLIENT = (416, 190)
# The END button on the game-over window, client pixels: left, top, right,
# bottom.
END_BUTTON = (280, 120, 393, 169)
# A picture box's sunken edge, before the picture starts, and the alien
# picture's size.
PICTURE_EDGE = 2
PICTURE_SIZE = 30
# Where the saucer's coloured pixels average out inside its picture.
SAUCER_CENTRE = (14.49, 12.91)
# Ball steps and formation steps are 100 twips.
STEP = 100 / TWIPS


class Design:
    """The game's state at start, in twips, from the driver's dump."""

    def __init__(self, dump):
        self.dump = dump
        self.alien_start = [(alien["Left"], alien["Top"]) for alien in dump["Alien"]]
        self.paddle = dump["Padle"]
        self.ball = dump["Ball"]

    @classmethod
    def from_driver(cls, simulator):
        out = subprocess.run([simulator], input="dump\n", capture_output=True, text=True, check=True).stdout
        return cls(json.loads(out.splitlines()[0]))

    def paddle_row(self):
        """The client pixel row through the middle of the paddle."""
        return (self.paddle["Top"] + self.paddle["Height"] // 2) // TWIPS

    def paddle_width(self):
        return self.paddle["Width"] / TWIPS

    def ball_width(self):
        return self.ball["Width"] / TWIPS


class Shot:
    """A binary PPM of the whole screen, read at client pixels of a window
    whose client area starts at LEFT, TOP on the screen."""

    def __init__(self, ppm, left, top, client=GAME_CLIENT):
        fields, at = [], 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            if ppm[at:at + 1] == b"#":
                at = ppm.index(b"\n", at)
                continue
            end = at
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("the screenshot is not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[at + 1:]
        self.left, self.top = left, top
        self.client = client

    def rgb(self, x, y):
        """The colour at a client pixel, None off the screen."""
        sx, sy = self.left + x, self.top + y
        if not (0 <= sx < self.width and 0 <= sy < self.height):
            return None
        i = 3 * (sy * self.width + sx)
        return tuple(self.pixels[i:i + 3])

    def row(self, y):
        return [self.rgb(x, y) for x in range(self.client[0])]


def is_black(c):
    return c is not None and max(c) < 64


def is_ball_grey(c):
    return c is not None and all(100 <= v <= 150 for v in c) and max(c) - min(c) < 8


# The saucer's blues and purples: nothing else on the playfield has colour.
def is_saucer(c):
    return c is not None and max(c) - min(c) > 60


def run_centre(row, test):
    xs = [x for x, c in enumerate(row) if test(c)]
    if not xs:
        return None
    return (xs[0] + xs[-1] + 1) / 2, xs[-1] - xs[0] + 1


def paddle(shot, design):
    """The centre and width of the black paddle, or None."""
    return run_centre(shot.row(design.paddle_row()), is_black)


def ball(shot, design):
    """The centre of the grey ball, or None. The edges of the picture boxes
    are of the same grey, but as lines twice the ball's width long or one
    pixel wide."""
    w, h = shot.client
    widest = None
    smallest, largest = design.ball_width() / 2, design.ball_width() + 2
    for y in range(h):
        line, x = shot.row(y), 0
        while x < w:
            if not is_ball_grey(line[x]):
                x += 1
                continue
            start = x
            while x < w and is_ball_grey(line[x]):
                x += 1
            if smallest <= x - start <= largest and (widest is None or x - start > widest[0]):
                widest = (x - start, (start + x) / 2, y)
    return None if widest is None else widest[1:]


def formation(shot, design):
    """How many saucers stand where the formation can be, and the formation's
    offset from its start in pixels (the median saucer's)."""
    w, h = shot.client
    starts = [(round(left / TWIPS) + PICTURE_EDGE, round(top / TWIPS) + PICTURE_EDGE)
              for left, top in design.alien_start]
    # Saucer pixels summed over rectangles in constant time.
    table = [[0] * (w + 1) for _ in range(h + 1)]
    for y in range(h):
        line, above, here = shot.row(y), table[y], table[y + 1]
        total = 0
        for x in range(w):
            total += is_saucer(line[x])
            here[x + 1] = above[x + 1] + total

    def saucer_pixels(x, y):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + PICTURE_SIZE, w), min(y + PICTURE_SIZE, h)
        if x0 >= x1 or y0 >= y1:
            return 0
        return table[y1][x1] - table[y0][x1] - table[y1][x0] + table[y0][x0]

    best = (-1, 0, 0)
    # The formation marches 16 steps (107 pixels) right before its first
    # turn, and no further; it drops by half an alien at a time.
    for dy in range(-5, 300):
        for dx in range(-40, 120):
            count = sum(saucer_pixels(x + dx, y + dy) for x, y in starts)
            if count > best[0]:
                best = (count, dx, dy)
    # The saucer leaves a few pixels of slack in its picture, so the search
    # finds the formation to within those; the saucers' own centres place
    # it to a fraction of a pixel.
    _, dx, dy = best
    found = []
    for (left, top), (x0, y0) in zip(design.alien_start, starts):
        x0, y0 = x0 + dx, y0 + dy
        points = [(x, y) for y in range(y0 - 8, y0 + PICTURE_SIZE + 8) for x in range(x0 - 8, x0 + PICTURE_SIZE + 8)
                  if is_saucer(shot.rgb(x, y))]
        if len(points) > 100:
            found.append((sum(x for x, _ in points) / len(points) - SAUCER_CENTRE[0] - left / TWIPS - PICTURE_EDGE,
                          sum(y for _, y in points) / len(points) - SAUCER_CENTRE[1] - top / TWIPS - PICTURE_EDGE))
    if not found:
        return 0, (0.0, 0.0)
    found.sort()
    return len(found), found[len(found) // 2]

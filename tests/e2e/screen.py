#!/usr/bin/env python3
"""Reads what the player sees in a screenshot of the game window.

    screen.py paddle SHOT.ppm LEFT TOP   centre of the black paddle, client px
    screen.py ball   SHOT.ppm LEFT TOP   centre of the grey ball, client px
    screen.py aliens SHOT.ppm LEFT TOP   how many saucers stand where the
                                         formation can be, and its offset

SHOT is a binary PPM of the whole screen; LEFT and TOP are the screen
position of the game window's client area. Sizes come from the game's design
in twips, 15 to a pixel.
"""
import sys

TWIPS = 15
CLIENT = (659, 489)
PADDLE_TOP, PADDLE_HEIGHT = 6480, 255
ALIEN_SIZE = 495
# A picture box's sunken edge, before the picture starts.
PICTURE_EDGE = 2
PICTURE_SIZE = 30
# Where the saucer's coloured pixels average out inside its picture.
SAUCER_CENTRE = (14.49, 12.91)
ALIEN_START = [
    (360, 360), (1800, 360), (3240, 360), (4680, 360), (6120, 360), (7560, 360),
    (1080, 1080), (2520, 1080), (3960, 1080), (5400, 1080), (6840, 1080),
    (360, 1800), (1800, 1800), (3240, 1800), (4680, 1800), (6120, 1800), (7560, 1800),
    (1080, 2520), (2520, 2520), (3960, 2520), (5400, 2520), (6840, 2520),
    (360, 3240), (1800, 3240), (3240, 3240), (4680, 3240), (6120, 3240), (7560, 3240),
]


class Shot:
    def __init__(self, path, left, top):
        with open(path, "rb") as f:
            data = f.read()
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":
                at = data.index(b"\n", at)
                continue
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            sys.exit(f"screen.py: {path} is not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[at + 1:]
        self.left, self.top = left, top

    def rgb(self, x, y):
        """The colour at a client pixel, None off the screen."""
        sx, sy = self.left + x, self.top + y
        if not (0 <= sx < self.width and 0 <= sy < self.height):
            return None
        i = 3 * (sy * self.width + sx)
        return tuple(self.pixels[i:i + 3])

    def row(self, y):
        return [self.rgb(x, y) for x in range(CLIENT[0])]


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


def paddle(shot):
    middle = (PADDLE_TOP + PADDLE_HEIGHT // 2) // TWIPS
    found = run_centre(shot.row(middle), is_black)
    return "none" if found is None else f"{found[0]:.1f} {found[1]}"


# The ball is a grey disc 16.7 pixels across; the edges of the picture
# boxes are of the same grey, but as lines 33 pixels long or 1 wide.
def ball(shot):
    widest = None
    for y in range(CLIENT[1]):
        line, x = shot.row(y), 0
        while x < CLIENT[0]:
            if not is_ball_grey(line[x]):
                x += 1
                continue
            start = x
            while x < CLIENT[0] and is_ball_grey(line[x]):
                x += 1
            if 8 <= x - start <= 18 and (widest is None or x - start > widest[0]):
                widest = (x - start, (start + x) / 2, y)
    return "none" if widest is None else f"{widest[1]:.1f} {widest[2]}"


def aliens(shot):
    w, h = CLIENT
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

    best = (-1, 0, 0, 0)
    # The formation marches a whole window width at most and drops by half
    # an alien at a time.
    for dy in range(-5, 300):
        for dx in range(-40, 80):
            counts = [saucer_pixels(round(l / TWIPS) + dx + PICTURE_EDGE, round(t / TWIPS) + dy + PICTURE_EDGE)
                      for l, t in ALIEN_START]
            if sum(counts) > best[0]:
                best = (sum(counts), dx, dy)
    # The saucer leaves a few pixels of slack in its picture, so the search
    # finds the formation to within those; the saucers' own centres place
    # it to a fraction of a pixel.
    _, dx, dy = best
    found = []
    for l, t in ALIEN_START:
        x0, y0 = round(l / TWIPS) + dx + PICTURE_EDGE, round(t / TWIPS) + dy + PICTURE_EDGE
        points = [(x, y) for y in range(y0 - 8, y0 + PICTURE_SIZE + 8) for x in range(x0 - 8, x0 + PICTURE_SIZE + 8)
                  if is_saucer(shot.rgb(x, y))]
        if len(points) > 100:
            found.append((sum(x for x, _ in points) / len(points) - SAUCER_CENTRE[0] - l / TWIPS - PICTURE_EDGE,
                          sum(y for _, y in points) / len(points) - SAUCER_CENTRE[1] - t / TWIPS - PICTURE_EDGE))
    if not found:
        return "0 0 0"
    found.sort()
    middle = found[len(found) // 2]
    return f"{len(found)} {middle[0]:.2f} {middle[1]:.2f}"


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("paddle", "ball", "aliens"):
        sys.exit(__doc__)
    shot = Shot(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    print({"paddle": paddle, "ball": ball, "aliens": aliens}[sys.argv[1]](shot))


if __name__ == "__main__":
    main()

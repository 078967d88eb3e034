"""Pointer to pixels: how long after the mouse moves the paddle stands
centred under the pointer, measured from outside the program on a virtual X
display. XTEST moves the pointer between two places 300 pixels apart at
40 - 70 ms intervals; after each move the paddle's row of the window is read
back with GetImage until the paddle's dark span is centred under the
pointer. The game and the floor (paddle_floor, which repaints its paddle in
mouseMoveEvent) run alternately, each in fresh processes, under the same
load. Started by bench/latency."""

import argparse
import json
import math
import os
import random
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from xsession import XSession, wait_until  # noqa: E402
from xpointer import XPointer  # noqa: E402
from Xlib import X  # noqa: E402

WIDTH = 659
# The paddle's middle row: its top at 432 pixels, 17 high.
PADDLE_ROW = 440
# The pointer stays above the paddle's row, out of the pixels read back.
POINTER_ROW = 300
PLACES = (180, 480)
MOVE_GAP_MS = (40, 70)
WARM_UP_MOVES = 2
# Start-up work (the font configuration read on another thread) done with
# before the first move.
SETTLE_S = 0.5
# A paddle not centred by then counts as never; it fails the run.
GIVE_UP_S = 1.0


def ms_since(start_ns):
    return (time.monotonic_ns() - start_ns) / 1e6


class Weston:
    """A Wayland compositor whose output is a window on the X display, so that
    its clients are moved and read back as X's are: weston's X11 back end,
    drawing in software, with the kiosk shell, which centres a fixed-size
    window on the output without a frame."""

    WIDTH, HEIGHT = 800, 600

    def __init__(self, session, pointer):
        self.log = open(session.path("weston.log"), "w")
        socket = "alienball-bench"
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so", "--idle-time=0",
             f"--socket={socket}", f"--width={self.WIDTH}", f"--height={self.HEIGHT}"],
            env=session.env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        self.output = wait_until(lambda: self._output_window(pointer), 20)
        if not self.output:
            self.close()
            sys.exit("latency: weston's output window never appeared: " + session.log("weston.log"))
        self.env = dict(session.env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
                        QT_WAYLAND_DISABLE_WINDOWDECORATION="1")

    def _output_window(self, pointer):
        if self.process.poll() is not None:
            return None
        for window in pointer.root.query_tree().children:
            geometry = window.get_geometry()
            if (geometry.width, geometry.height) == (self.WIDTH, self.HEIGHT) and \
                    window.get_attributes().map_state == X.IsViewable:
                return window
        return None

    def client_area(self, pointer):
        """Where the client's window lies in the output, once it is drawn on
        the black background at its own width, or None. (The shell shows a
        new window at the output's size first; the game then sets its own.)
        Its top rows hold nothing but the window's face."""
        top = pointer.first_pixel(self.output, self.WIDTH // 2, 0, 1, self.HEIGHT)
        if top is None:
            return None
        row = top + 2
        left = pointer.first_pixel(self.output, 0, row, self.WIDTH, 1)
        if left is None or left + WIDTH >= self.WIDTH:
            return None
        if pointer.first_pixel(self.output, left, row, WIDTH + 1, 1, light=False) != WIDTH:
            return None
        return left, top

    def close(self):
        stop(self.process)
        self.log.close()


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Subject:
    """A fresh process of COMMAND with its window found on the display: the X
    window its pixels are read from, where its client area lies in that
    window, and where on the screen."""

    def __init__(self, command, session, pointer, weston):
        if weston and not wait_until(lambda: weston.client_area(pointer) is None, 10):
            sys.exit("latency: weston still shows the last program's window")
        self.log = open(session.path(os.path.basename(command[0]) + ".log"), "w")
        self.process = subprocess.Popen(command, env=weston.env if weston else session.env,
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        if weston:
            # The pointer out of the way of the search, in the output's corner.
            origin = weston.output.translate_coords(pointer.root, 0, 0)
            pointer.move(-origin.x, -origin.y)
            found = wait_until(lambda: self.process.poll() is None and weston.client_area(pointer), 20)
            if found:
                self.window, self.offset = weston.output, found
                self.screen = (found[0] - origin.x, found[1] - origin.y)
        else:
            found = wait_until(lambda: self.process.poll() is None and pointer.window_of(self.process.pid, WIDTH), 20)
            if found:
                self.window, self.screen = found
                self.offset = (0, 0)
        if not found:
            self.close()
            sys.exit(f"latency: no window from {' '.join(command)}")

    def close(self):
        stop(self.process)
        self.log.close()


def centred(pointer, subject, x):
    span = pointer.dark_span(subject.window, subject.offset[1] + PADDLE_ROW, WIDTH, subject.offset[0])
    return span is not None and abs((span[0] + span[1]) / 2 - x) <= 1


def move_and_time(pointer, subject, x):
    """Milliseconds from the pointer's move to a paddle centred under it,
    or None."""
    start = time.monotonic_ns()
    pointer.move(subject.screen[0] + x, subject.screen[1] + POINTER_ROW)
    while not centred(pointer, subject, x):
        if ms_since(start) > GIVE_UP_S * 1000:
            return None
    return ms_since(start)


def one_run(command, session, pointer, weston, moves, rng):
    subject = Subject(command, session, pointer, weston)
    try:
        time.sleep(SETTLE_S)
        for index in range(WARM_UP_MOVES):
            move_and_time(pointer, subject, PLACES[index % 2])
        timings = []
        for index in range(moves):
            time.sleep(rng.uniform(*MOVE_GAP_MS) / 1000)
            timings.append(move_and_time(pointer, subject, PLACES[(WARM_UP_MOVES + index) % 2]))
        return timings
    finally:
        subject.close()


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "alienball"),
                        help="the game's command (default build/alienball)")
    parser.add_argument("--floor", default=os.path.join(ROOT, "build", "paddle_floor"),
                        help="the floor's command, options included (default build/paddle_floor)")
    parser.add_argument("--runs", type=int, default=5, help="fresh processes of each program (default 5)")
    parser.add_argument("--moves", type=int, default=40, help="timed moves in each process (default 40)")
    parser.add_argument("--wayland", action="store_true",
                        help="run both as Wayland clients of weston, whose output is a window on the Xvfb")
    parser.add_argument("--verdicts", help="also write every figure with a target, and its verdict, as JSON here")
    args = parser.parse_args()
    commands = {"floor": shlex.split(args.floor), "game": shlex.split(args.game)}
    for command in commands.values():
        if not os.access(command[0], os.X_OK):
            sys.exit(f"latency: {command[0]} is not built")
    if args.wayland and shutil.which("weston") is None:
        sys.exit("latency: weston is missing (the weston package)")

    rng = random.Random(23)
    timings = {"floor": [], "game": []}
    load_before = os.getloadavg()[0]
    with XSession(screen="1280x1024x24") as session:
        pointer = XPointer(session.display)
        weston = Weston(session, pointer) if args.wayland else None
        try:
            for run in range(args.runs):
                # Each takes its turn first, so neither always follows the other.
                order = ("floor", "game") if run % 2 == 0 else ("game", "floor")
                for name in order:
                    timings[name] += one_run(commands[name], session, pointer, weston, args.moves, rng)
        finally:
            if weston:
                weston.close()
            pointer.close()
    load_after = os.getloadavg()[0]

    figures = {}
    print(f"{'pointer to pixels (ms)':<44} {'median':>8} {'90th pct':>8} {'max':>8}  moves")
    for name in ("floor", "game"):
        label = f"{name}: {' '.join(os.path.basename(word) for word in commands[name])}"
        seen = [value for value in timings[name] if value is not None]
        missed = len(timings[name]) - len(seen)
        if not seen:
            sys.exit(f"latency: the {name}'s paddle never followed the pointer")
        figures[name] = (statistics.median(seen), percentile(seen, 0.9), missed)
        print(f"{label:<44} {figures[name][0]:8.2f} {figures[name][1]:8.2f} {max(seen):8.2f}  "
              f"{len(seen)}" + (f" ({missed} never centred)" if missed else ""))
    print(f"on {'Wayland (weston in Xvfb)' if args.wayland else 'X11 (Xvfb)'}; the game's ball at 11 ms ticks")
    print(f"load average (1 min) before / after: {load_before:.1f} / {load_after:.1f}")

    game, floor = figures["game"], figures["floor"]
    checks = (
        ("median: game - floor", game[0] - floor[0], 1.5),
        ("90th percentile: game - floor", game[1] - floor[1], 3.0),
    )
    verdicts = []
    for what, difference, limit in checks:
        passed = difference <= limit
        verdicts.append({"group": "latency", "what": f"pointer to pixels, {what} (ms)", "figure": f"{difference:.2f}",
                         "reference": "", "target": f"<= {limit}", "verdict": "PASS" if passed else "MISS"})
        print(f"{what:<44} {difference:8.2f} ms (target <= {limit}) {verdicts[-1]['verdict']}")
    if game[2] or floor[2]:
        print(f"moves never centred within {GIVE_UP_S} s: MISS")
        verdicts.append({"group": "latency", "what": f"moves never centred within {GIVE_UP_S} s",
                         "figure": f"{game[2] + floor[2]}", "reference": "", "target": "0", "verdict": "MISS"})
    if args.verdicts:
        with open(args.verdicts, "w") as out:
            json.dump(verdicts, out)
    return 0 if all(v["verdict"] == "PASS" for v in verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())

"""Pointer to pixels: how long after the mouse moves the paddle stands
centred under the pointer, measured from outside the program on a virtual X
display. XTEST moves the pointer between two places 300 pixels apart at
40 - 70 ms intervals; after each move the paddle's row of the window is read
back with GetImage until the paddle's dark span is centred under the
pointer. The game and the floor (paddle_floor, which repaints its paddle in
mouseMoveEvent) run alternately, each in fresh processes, under the same
load. Started by bench/latency."""

import argparse
import math
import os
import random
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from xsession import XSession, wait_until  # noqa: E402
from xpointer import XPointer  # noqa: E402

WIDTH = 659
# The paddle's middle row: its top at 432 pixels, 17 high.
PADDLE_ROW = 440
# The pointer stays above the paddle's row, out of the pixels read back.
POINTER_ROW = 300
PLACES = (180, 480)
MOVE_GAP_MS = (40, 70)
WARM_UP_MOVES = 2
# A paddle not centred by then counts as never; it fails the run.
GIVE_UP_S = 1.0


def ms_since(start_ns):
    return (time.monotonic_ns() - start_ns) / 1e6


class Subject:
    """A fresh process of PROGRAM with its window found on the display."""

    def __init__(self, program, session, pointer):
        self.log = open(session.path(os.path.basename(program) + ".log"), "w")
        self.process = subprocess.Popen([program], env=session.env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log)
        found = wait_until(lambda: self.process.poll() is None and pointer.window_of(self.process.pid, WIDTH), 20)
        if not found:
            self.close()
            sys.exit(f"latency: no window from {program}")
        self.window, self.origin = found

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


def centred(pointer, subject, x):
    span = pointer.dark_span(subject.window, PADDLE_ROW, WIDTH)
    return span is not None and abs((span[0] + span[1]) / 2 - x) <= 1


def move_and_time(pointer, subject, x):
    """Milliseconds from the pointer's move to a paddle centred under it,
    or None."""
    start = time.monotonic_ns()
    pointer.move(subject.origin[0] + x, subject.origin[1] + POINTER_ROW)
    while not centred(pointer, subject, x):
        if ms_since(start) > GIVE_UP_S * 1000:
            return None
    return ms_since(start)


def one_run(program, session, pointer, moves, rng):
    subject = Subject(program, session, pointer)
    try:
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
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "alienball"))
    parser.add_argument("--floor", default=os.path.join(ROOT, "build", "paddle_floor"))
    parser.add_argument("--runs", type=int, default=5, help="fresh processes of each program (default 5)")
    parser.add_argument("--moves", type=int, default=40, help="timed moves in each process (default 40)")
    args = parser.parse_args()
    for program in (args.game, args.floor):
        if not os.access(program, os.X_OK):
            sys.exit(f"latency: {program} is not built")

    rng = random.Random(23)
    timings = {"floor": [], "game": []}
    programs = {"floor": args.floor, "game": args.game}
    load_before = os.getloadavg()[0]
    with XSession(screen="1280x1024x24") as session:
        pointer = XPointer(session.display)
        try:
            for run in range(args.runs):
                # Each takes its turn first, so neither always follows the other.
                order = ("floor", "game") if run % 2 == 0 else ("game", "floor")
                for name in order:
                    timings[name] += one_run(programs[name], session, pointer, args.moves, rng)
        finally:
            pointer.close()
    load_after = os.getloadavg()[0]

    figures = {}
    print(f"{'pointer to pixels (ms)':<44} {'median':>8} {'90th pct':>8} {'max':>8}  moves")
    for name, label in (("floor", "floor: repainted in mouseMoveEvent"), ("game", "game: the ball at 11 ms ticks")):
        seen = [value for value in timings[name] if value is not None]
        missed = len(timings[name]) - len(seen)
        if not seen:
            sys.exit(f"latency: the {name}'s paddle never followed the pointer")
        figures[name] = (statistics.median(seen), percentile(seen, 0.9), missed)
        print(f"{label:<44} {figures[name][0]:8.2f} {figures[name][1]:8.2f} {max(seen):8.2f}  "
              f"{len(seen)}" + (f" ({missed} never centred)" if missed else ""))
    print(f"load average (1 min) before / after: {load_before:.1f} / {load_after:.1f}")

    game, floor = figures["game"], figures["floor"]
    checks = (
        ("median: game - floor", game[0] - floor[0], 1.5),
        ("90th percentile: game - floor", game[1] - floor[1], 3.0),
    )
    ok = True
    for what, difference, limit in checks:
        passed = difference <= limit
        ok &= passed
        print(f"{what:<44} {difference:8.2f} ms (target <= {limit}) {'PASS' if passed else 'MISS'}")
    if game[2] or floor[2]:
        print(f"moves never centred within {GIVE_UP_S} s: MISS")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

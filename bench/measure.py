"""Runs the game and the floor window on a virtual X display (Xvfb, no window
manager) and prints their figures beside the targets. Started by
bench/measure."""

import argparse
import json
import os
import re
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from xsession import XSession  # noqa: E402
from xpointer import XPointer  # noqa: E402

RULES = "alienball.timers=true;alienball.frames=true"
# Records the moment just before exec on the clock the logs use.
STAMP = ("import os,sys,time;"
         "sys.stderr.write('exec at=%d pid=%d\\n' % (time.clock_gettime_ns(time.CLOCK_MONOTONIC)//1000, os.getpid()));"
         "sys.stderr.flush();os.execv(sys.argv[1], sys.argv[1:])")
# The game writes these through Qt's logging, which may put the category first.
TICK = re.compile(r"^(?:alienball\.timers: )?tick (\S+) due=(\d+) at=(\d+)$")
FRAME = re.compile(r"^(?:alienball\.frames: )?frame at=(\d+)$")
EXEC = re.compile(r"^exec at=(\d+) pid=(\d+)$")
AXES = {"ball across": ("tmrLeft", "tmrRight"), "ball up/down": ("tmrDown", "tmrUp"),
        "formation": ("AliensLeft", "AliensRight")}
CLOCK_TICK = os.sysconf("SC_CLK_TCK")
POINTER_RATE_HZ = 125
POINTER_STEP_PX = 4
# CPU at 11 ms ticks with the pointer moving at 125 Hz (median of 8 runs on
# the 2-core bench machine) before input got frames of its own, when the
# pacer painted input at once only a whole period after the last frame; the
# game may spend at most 1.5 times that.
POINTER_CPU_BEFORE = 5.2
# The refresh rate Xvfb reports, which the game's frame pacer follows.
REFRESH_HZ = 60
PACING = "pacing of ticks and frames"


def now_us():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000


class Run:
    """One program started under /usr/bin/time with its stderr in a file."""

    def __init__(self, program, session, name):
        self.log_path = session.path(name + ".log")
        self.time_path = session.path(name + ".time")
        env = dict(session.env, QT_LOGGING_RULES=RULES)
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(
            ["/usr/bin/time", "-v", "-o", self.time_path, sys.executable, "-c", STAMP, program],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.log, env=env)
        self.pid = None
        self.exec_at = None

    def lines(self):
        with open(self.log_path) as log:
            return log.read().splitlines()

    def wait_for_frame(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            frame_at = None
            for line in self.lines():
                if m := EXEC.match(line):
                    self.exec_at, self.pid = int(m[1]), int(m[2])
                elif (m := FRAME.match(line)) and frame_at is None:
                    frame_at = int(m[1])
            if self.exec_at is not None and frame_at is not None:
                return (frame_at - self.exec_at) / 1000
            if self.process.poll() is not None:
                break
            time.sleep(0.005)
        sys.exit("measure: no first frame from the program; its log:\n" + "\n".join(self.lines()[-20:]))

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICK

    def wakes(self):
        with open(f"/proc/{self.pid}/task/{self.pid}/status") as status:
            for line in status:
                if line.startswith("voluntary_ctxt_switches"):
                    return int(line.split()[1])
        return 0

    def finish(self, terminate=True):
        if terminate and self.process.poll() is None:
            os.kill(self.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(self.pid, signal.SIGKILL)
            self.process.wait()
        self.log.close()
        with open(self.time_path) as report:
            rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report.read())
        return int(rss[1]) / 1024 if rss else float("nan")


def start_in_turn(programs, session, rounds):
    """The first frames (ms after exec) and peak RSS (MiB) of PROGRAMS, a
    list of (path, whether it exits by itself after its first frame): one
    run of each a round, each first in its turn of the rounds, so that the
    machine's load falls on all alike. Lists of both, in PROGRAMS' order."""
    firsts = [[] for _ in programs]
    peaks = [[] for _ in programs]
    for index in range(rounds):
        shift = index % len(programs)
        for which in list(range(shift, len(programs))) + list(range(shift)):
            path, exits_by_itself = programs[which]
            run = Run(path, session, f"start{index}-{which}")
            firsts[which].append(run.wait_for_frame())
            time.sleep(0.05)
            peaks[which].append(run.finish(terminate=not exits_by_itself))
    return firsts, peaks


def ticks_between(lines, start, end):
    ticks = []
    for line in lines:
        if (m := TICK.match(line)) and start <= int(m[2]) < end:
            ticks.append((m[1], int(m[2]), int(m[3])))
    return ticks


def frames_between(lines, start, end):
    return [int(m[1]) for line in lines if (m := FRAME.match(line)) and start <= int(m[1]) < end]


def axis_figures(ticks, names, interval_ms):
    """Mean period of the handlers' start times, median lateness, drift of
    the due times from an ideal schedule, and ticks lost to short stalls."""
    own = [(due, at) for name, due, at in ticks if name in names]
    if len(own) < 3:
        return None
    interval = interval_ms * 1000
    dues = [due for due, _ in own]
    ats = [at for _, at in own]
    steps = [b - a for a, b in zip(dues, dues[1:])]
    gaps = [step for step in steps if step != interval]
    lost_short = sum(step // interval - 1 for step in gaps if step > interval and step - interval < 50_000)
    lost_long = sum(step // interval - 1 for step in gaps if step - interval >= 50_000)
    drift = max(abs(due - (dues[0] + k * interval)) for k, due in enumerate(dues)) if not gaps else float("nan")
    return {
        "ticks": len(own),
        "period": (ats[-1] - ats[0]) / (len(ats) - 1) / 1000,
        "error": statistics.median(at - due for due, at in own) / 1000,
        "drift": drift / 1000 if drift == drift else drift,
        "odd_steps": len(gaps),
        "lost_short": lost_short,
        "lost_long": lost_long,
    }


def phase(run, seconds):
    start, cpu0, wakes0 = now_us(), run.cpu_seconds(), run.wakes()
    time.sleep(seconds)
    end, cpu1, wakes1 = now_us(), run.cpu_seconds(), run.wakes()
    return {"start": start, "end": end, "cpu": 100 * (cpu1 - cpu0) / ((end - start) / 1e6), "wakes": wakes1 - wakes0}


def xdotool(session, *arguments):
    subprocess.run(["xdotool", *arguments], env=session.env, check=True)


def play(program, session, seconds):
    run = Run(program, session, "play")
    run.wait_for_frame()
    time.sleep(0.5)
    steady = phase(run, seconds)
    # Two moves with the left button held take the ball from 11 ms to 1 ms.
    xdotool(session, "mousemove", "30", "200")
    xdotool(session, "mousedown", "1")
    xdotool(session, "mousemove", "35", "200")
    xdotool(session, "mousemove", "40", "200")
    xdotool(session, "mouseup", "1")
    time.sleep(0.3)
    fast = phase(run, seconds)
    # The paddle at the far left misses the ball, and each move counts the
    # lives lost, until the game is over; then the hidden game window's
    # timers tick on and nothing on the screen moves.
    still = None
    deadline = time.monotonic() + 30
    for step in range(1000):
        if time.monotonic() > deadline:
            break
        xdotool(session, "mousemove", str(40 + step % 2), "200")
        time.sleep(0.25)
        if not frames_between(run.lines(), now_us() - 200_000, now_us()):
            time.sleep(0.3)
            still = phase(run, 2)
            break
    lines = run.lines()
    rss = run.finish()
    return lines, steady, fast, still, rss


def pointer_moving(program, session, seconds):
    """A fresh game, its ball at 11 ms, with the pointer sweeping across the
    window at a common mouse's 125 reports a second (4 pixels a report):
    the CPU of the phase, and whether the game window still painted at its
    end (a game over would hide it and stop the figure's cost)."""
    run = Run(program, session, "pointer")
    run.wait_for_frame()
    pointer = XPointer(session.display)
    try:
        found = pointer.window_of(run.pid, 659)
        if found is None:
            sys.exit("measure: the game window is not on the screen")
        (left, top), x, step = found[1], 100, POINTER_STEP_PX
        time.sleep(0.5)
        start, cpu0, wakes0 = now_us(), run.cpu_seconds(), run.wakes()
        moves = int(seconds * POINTER_RATE_HZ)
        for index in range(moves):
            pause = start / 1e6 + index / POINTER_RATE_HZ - now_us() / 1e6
            if pause > 0:
                time.sleep(pause)
            if not 100 <= x + step <= 560:
                step = -step
            x += step
            pointer.move(left + x, top + 300)
        end, cpu1, wakes1 = now_us(), run.cpu_seconds(), run.wakes()
    finally:
        pointer.close()
    lines = run.lines()
    run.finish()
    figures = {"start": start, "end": end, "cpu": 100 * (cpu1 - cpu0) / ((end - start) / 1e6),
               "wakes": wakes1 - wakes0, "moves": moves}
    figures["frames"] = frames_between(lines, start, end)
    figures["still_playing"] = bool(frames_between(lines, end - 300_000, end))
    return figures


def distinct_dues(ticks):
    return len({due for _, due, _ in ticks})


def verdict(ok):
    return "PASS" if ok else "MISS"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "alienball"))
    parser.add_argument("--floor", default=os.path.join(ROOT, "build", "floor_window"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--verdicts", help="also write every figure with a target, and its verdict, as JSON here")
    args = parser.parse_args()
    for program in (args.game, args.floor):
        if not os.access(program, os.X_OK):
            sys.exit(f"measure: {program} is not built")

    with XSession(screen="1280x1024x24") as session:
        (floor_firsts, firsts), peaks = start_in_turn([(args.floor, True), (args.game, False)], session, args.runs)
        floor_first, game_first = statistics.median(floor_firsts), statistics.median(firsts)
        floor_rss, game_rss = (statistics.median(values) for values in peaks)
        lines, steady, fast, still, play_rss = play(args.game, session, args.seconds)
        pointer = pointer_moving(args.game, session, args.seconds)

    rows = []
    # The figures with a target, by what they tell: bench/run-all's summary.
    verdicts = []
    def row(what, figure, floor, target, ok, group):
        rows.append((what, figure, floor, target, verdict(ok)))
        verdicts.append({"group": group, "what": what, "figure": figure, "reference": floor, "target": target,
                         "verdict": verdict(ok)})
    def missing(what, group):
        row(what, "", "", "", False, group)

    row("first frame after exec (median ms)", f"{game_first:.1f}", f"{floor_first:.1f}",
        "<= 1.3x floor", game_first <= 1.3 * floor_first, "first frame")
    row("peak RSS at first frame (median MiB)", f"{game_rss:.1f}", f"{floor_rss:.1f}",
        "<= 1.3x floor", game_rss <= 1.3 * floor_rss, "peak RSS")
    rows.append(("peak RSS over the whole play run (MiB)", f"{play_rss:.1f}", "", "", ""))

    for label, figures, interval, tolerance in (
            ("11 ms", steady, 11, 0.001), ("200 ms", steady, 200, 0.001), ("1 ms", fast, 1, 0.01)):
        ticks = ticks_between(lines, figures["start"], figures["end"])
        axes = ["formation"] if interval == 200 else ["ball across", "ball up/down"]
        for axis in axes:
            f = axis_figures(ticks, AXES[axis], interval)
            if f is None:
                missing(f"{axis} at {label}: too few ticks", PACING)
                continue
            name = f"{axis} at {label}"
            row(f"{name}: mean period (ms, {f['ticks']} ticks)", f"{f['period']:.4f}", f"{interval}",
                f"within {tolerance:.1%}", abs(f["period"] - interval) <= tolerance * interval, PACING)
            row(f"{name}: median error at - due (ms)", f"{f['error']:.3f}", "0", "< 0.25", f["error"] < 0.25, PACING)
            row(f"{name}: drift from an ideal schedule (ms)", f"{f['drift']}", "0", "0",
                f["drift"] == 0 or f["lost_short"] == 0 and f["odd_steps"] == f["lost_long"] > 0, PACING)
            row(f"{name}: ticks lost to stalls < 50 ms (ticks lost to longer stalls)",
                f"{f['lost_short']} ({f['lost_long']})", "0", "0", f["lost_short"] == 0, PACING)

    for label, figures, limit in (("11 ms", steady, 5), ("1 ms", fast, 15)):
        seconds = (figures["end"] - figures["start"]) / 1e6
        frames = frames_between(lines, figures["start"], figures["end"])
        # One frame more than the phase's refresh periods is where the
        # phase's edges fell, not a frame too many.
        row(f"frames per second at {label}", f"{len(frames) / seconds:.1f}", f"{REFRESH_HZ}", "<= refresh rate",
            len(frames) <= seconds * REFRESH_HZ + 1, PACING)
        step = statistics.median(b - a for a, b in zip(frames, frames[1:])) / 1000 if len(frames) > 1 else 0
        row(f"frame pacing at {label}: median step between frames (ms)", f"{step:.2f}", f"{1000 / REFRESH_HZ:.2f}",
            "a refresh period, within 1 ms", abs(step - 1000 / REFRESH_HZ) <= 1, PACING)
        row(f"CPU at {label} (% of a core)", f"{figures['cpu']:.1f}", "", f"< {limit}", figures["cpu"] < limit, "CPU")
        ticks = ticks_between(lines, figures["start"], figures["end"])
        rows.append((f"wake-ups at {label}: woken / tick times + frames", f"{figures['wakes']}",
                     f"{distinct_dues(ticks)} + {len(frames)}", "", ""))
    seconds = (pointer["end"] - pointer["start"]) / 1e6
    rows.append(("frames per second at 11 ms, pointer at 125 Hz", f"{len(pointer['frames']) / seconds:.1f}", "",
                 "", ""))
    row("CPU at 11 ms, pointer at 125 Hz (% of a core)", f"{pointer['cpu']:.1f}", f"{POINTER_CPU_BEFORE} before",
        "<= 1.5x before", pointer["cpu"] <= 1.5 * POINTER_CPU_BEFORE, "CPU")
    rows.append(("wake-ups at 11 ms, pointer at 125 Hz: woken / moves sent", f"{pointer['wakes']}",
                 f"{pointer['moves']}", "", ""))
    if not pointer["still_playing"]:
        missing("pointer at 125 Hz: the game window stopped painting (game over?)", "CPU")
    if still is None:
        missing("wake-ups with nothing moving: the game never got there", "CPU")
    else:
        ticks = ticks_between(lines, still["start"], still["end"])
        dues = distinct_dues(ticks)
        frames = frames_between(lines, still["start"], still["end"])
        row("wake-ups with nothing moving (game over): woken / tick times", f"{still['wakes']}",
            f"{dues}", "no more than tick times (+1%)", still["wakes"] <= dues * 1.01 + 2 and not frames, "CPU")
        row("CPU with nothing moving, 1 ms ticks (% of a core)", f"{still['cpu']:.1f}", "", "< 15", still["cpu"] < 15,
            "CPU")

    width = max(len(r[0]) for r in rows)
    print(f"{'measure':<{width}}  {'game':>12}  {'floor/ideal':>12}  {'target':<28} verdict")
    for what, figure, floor, target, ok in rows:
        print(f"{what:<{width}}  {figure:>12}  {floor:>12}  {target:<28} {ok}")
    print(f"first frames (ms): {', '.join(f'{value:.1f}' for value in firsts)}")
    if args.verdicts:
        with open(args.verdicts, "w") as out:
            json.dump(verdicts, out)
    return 0 if all(r[4] != "MISS" for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())

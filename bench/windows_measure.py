"""Measures the Windows build under Wine on a virtual X display with
openbox: the first frame against a bare Win32 window of the game's size
(bench/windows_floor.cpp), the ticks' median error at 11, 200 and 1 ms, and
the sizes of the executable and the installer. Started by
bench/windows-measure. Wine is not Windows: see the README's Windows section."""

import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from xsession import XSession  # noqa: E402

WINE_RUN = ROOT / "tests" / "windows" / "wine-run"
BALL = ("tmrUp", "tmrDown", "tmrLeft", "tmrRight")
FORMATION = ("AliensLeft", "AliensRight")


class WineProgram:
    """A Windows program of the build under Wine, its standard error in a
    file read as it runs."""

    def __init__(self, program, env, folder, rules):
        self.err_path = pathlib.Path(folder) / f"{pathlib.Path(program).stem}-{time.monotonic_ns()}.err"
        self.started = time.monotonic()
        with open(self.err_path, "w") as err:
            self.process = subprocess.Popen([str(WINE_RUN), str(program)], stdout=subprocess.DEVNULL, stderr=err,
                                            env={**env, "ALIENBALL_LOGGING_RULES": rules})

    def lines(self):
        return self.err_path.read_text(errors="replace").splitlines()

    def first_frame_ms(self, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(" frame " in line for line in self.lines()):
                return (time.monotonic() - self.started) * 1000
            time.sleep(0.001)
        return None

    def stop(self, env):
        subprocess.run(["wmctrl", "-c", "Form1"], env=env, check=False)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def tick_errors(lines, names, interval_ms=None):
    """The ticks' errors (start minus due, ms) of timers NAMES, those whose
    due times are INTERVAL_MS apart only when given."""
    ticks = []
    for line in lines:
        fields = line.split()
        if len(fields) == 5 and fields[1] == "tick" and fields[2] in names:
            ticks.append((int(fields[3].removeprefix("due=")), int(fields[4].removeprefix("at="))))
    errors = []
    for (previous_due, _), (due, at) in zip(ticks, ticks[1:]):
        if interval_ms is None or due - previous_due == interval_ms * 1000:
            errors.append((at - due) / 1000)
    return errors


def xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=True, timeout=10)


def tick_errors_of(program, env, folder, seconds):
    """The ticks' errors of PROGRAM at 11, 200 and 1 ms: SECONDS of the
    ball's 11 ms ticks and the formation's, then SECONDS at 1 ms."""
    run = WineProgram(program, env, folder, "alienball.timers=true")
    time.sleep(seconds)
    at_11 = tick_errors(run.lines(), BALL, 11)
    at_200 = tick_errors(run.lines(), FORMATION, 200)
    # Two moves with the left button held take the ball's step from
    # 11 ms to 1 ms.
    form1 = subprocess.run(["xdotool", "search", "--name", "^Form1$"], env=env, capture_output=True,
                           text=True).stdout.split()[0]
    xdotool(env, "mousemove", "--window", form1, "300", "300")
    xdotool(env, "mousedown", "1")
    for x in (310, 320, 330):
        xdotool(env, "mousemove", "--window", form1, str(x), "300")
        time.sleep(0.1)
    xdotool(env, "mouseup", "1")
    before = len(run.lines())
    time.sleep(seconds)
    at_1 = tick_errors(run.lines()[before:], BALL, 1)
    run.stop(env)
    return at_11, at_200, at_1


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=str(ROOT / "build-windows"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=6)
    parser.add_argument("--against", metavar="EXE",
                        help="another build's alienball.exe whose ticks are measured in turn with this one's,"
                             " --rounds times each")
    args = parser.parse_args()
    build = pathlib.Path(args.build).resolve()
    game, floor = build / "alienball.exe", build / "windows_floor.exe"
    for program in (game, floor):
        if not program.is_file():
            sys.exit(f"windows-measure: {program} is not built (scripts/windows)")

    folder = tempfile.mkdtemp(prefix="windows-measure-")
    with XSession(window_manager=True) as session:
        env = {**session.env, "WINEPREFIX": str(build / "wine"), "WINEDEBUG": "-all"}
        subprocess.run([str(WINE_RUN), "cmd", "/c", "exit"], env=env, check=True, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        server = subprocess.Popen([shutil.which("wineserver"), "-f", "-p"], env=env)
        try:
            firsts = {"alienball.exe": [], "bare Win32 window": []}
            # Which program starts first in a round moves its start by tens
            # of milliseconds under Wine, so the two take turns.
            pair = (("alienball.exe", game), ("bare Win32 window", floor))
            for round_number in range(args.rounds):
                for name, program in pair if round_number % 2 == 0 else reversed(pair):
                    run = WineProgram(program, env, folder, "alienball.frames=true")
                    firsts[name].append(run.first_frame_ms())
                    run.stop(env)

            at_11, at_200, at_1 = tick_errors_of(game, env, folder, args.seconds)
            # Another build's ticks beside these, the two taking turns, so
            # that a loaded machine weighs on both alike.
            rounds = {"this build": [], "the other": []}
            if args.against:
                turns = (("this build", game), ("the other", pathlib.Path(args.against).resolve()))
                for round_number in range(args.rounds):
                    for name, program in turns if round_number % 2 == 0 else reversed(turns):
                        rounds[name].append(tick_errors_of(program, env, folder, args.seconds))
        finally:
            subprocess.run([shutil.which("wineserver"), "-k"], env=env, check=False)
            server.wait(30)

    print("Under Wine (not Windows), on a virtual X display with openbox:")
    for name, values in firsts.items():
        values = [value for value in values if value is not None]
        print(f"  first frame, {name:<18} median {statistics.median(values):7.1f} ms"
              f"  ({', '.join(f'{value:.0f}' for value in values)})")
    ratio = statistics.median(firsts["alienball.exe"]) / statistics.median(firsts["bare Win32 window"])
    print(f"  first frame, game / bare window: {ratio:.2f} (target 1.3 at most)")
    for label, errors in (("11 ms", at_11), ("200 ms", at_200), ("1 ms", at_1)):
        if errors:
            print(f"  tick error at {label:>6}: median {statistics.median(errors):.3f} ms over {len(errors)} ticks,"
                  f" 95th percentile {sorted(errors)[int(len(errors) * 0.95)]:.3f} ms")
        else:
            print(f"  tick error at {label:>6}: no ticks")
    if args.against:
        print(f"Ticks' median errors, taking turns with {args.against}, {args.rounds} rounds each:")
        for name, measured in rounds.items():
            for label, index in (("11 ms", 0), ("200 ms", 1), ("1 ms", 2)):
                errors = [sorted(run[index]) for run in measured if run[index]]
                if errors:
                    medians = [statistics.median(run) for run in errors]
                    tails = [run[int(len(run) * 0.95)] for run in errors]
                    print(f"  {name:<10} at {label:>6}: median of medians {statistics.median(medians):.3f} ms"
                          f"  ({', '.join(f'{value:.3f}' for value in medians)}),"
                          f" 95th percentiles {', '.join(f'{value:.2f}' for value in tails)} ms")
    stripped = pathlib.Path(folder) / "alienball.exe"
    subprocess.run(["x86_64-w64-mingw32-strip", "-o", str(stripped), str(game)], check=True)
    print(f"  alienball.exe, stripped: {stripped.stat().st_size / 1024:.0f} KiB")
    for package in sorted((build / "packages").glob("*")):
        print(f"  {package.name}: {package.stat().st_size / 1024:.0f} KiB")
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

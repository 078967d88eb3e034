"""Times the first frame and the peak RSS of two or more builds of the game,
started in turn on one virtual X display, so that the machine's load falls
on each alike. Started by bench/first-frames."""

import argparse
import os
import statistics
import sys
import time

from measure import Run, XSession


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("games", nargs="+", help="the builds to compare (paths of alienball)")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    for game in args.games:
        if not os.access(game, os.X_OK):
            sys.exit(f"first-frames: {game} is not built")

    firsts = {game: [] for game in args.games}
    peaks = {game: [] for game in args.games}
    load_before = os.getloadavg()[0]
    with XSession(screen="1280x1024x24") as session:
        for index in range(args.rounds):
            # Each build first in its turn of the rounds.
            order = args.games[index % len(args.games):] + args.games[:index % len(args.games)]
            for game in order:
                run = Run(game, session, f"start{index}")
                firsts[game].append(run.wait_for_frame())
                time.sleep(0.05)
                peaks[game].append(run.finish())
    load_after = os.getloadavg()[0]

    width = max(len(game) for game in args.games)
    print(f"{'build':<{width}}  {'first frame, median':>20}  {'fastest':>8}  {'peak RSS, median':>17}")
    for game in args.games:
        print(f"{game:<{width}}  {statistics.median(firsts[game]):17.1f} ms  {min(firsts[game]):5.1f} ms"
              f"  {statistics.median(peaks[game]):13.1f} MiB")
    for game in args.games:
        print(f"{game}: first frames (ms) {', '.join(f'{value:.1f}' for value in firsts[game])}")
    print(f"load average (1 min) before / after: {load_before:.1f} / {load_after:.1f}")


if __name__ == "__main__":
    main()

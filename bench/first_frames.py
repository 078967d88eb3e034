"""Times the first frame and the peak RSS of two or more builds of the game,
started in turn on one virtual X display, so that the machine's load falls
on each alike. Started by bench/first-frames."""

import argparse
import os
import statistics
import sys

from measure import XSession, start_in_turn


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("games", nargs="+", help="the builds to compare (paths of alienball)")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    for game in args.games:
        if not os.access(game, os.X_OK):
            sys.exit(f"first-frames: {game} is not built")

    load_before = os.getloadavg()[0]
    with XSession(screen="1280x1024x24") as session:
        firsts, peaks = start_in_turn([(game, False) for game in args.games], session, args.rounds)
    load_after = os.getloadavg()[0]

    width = max(len(game) for game in args.games)
    print(f"{'build':<{width}}  {'first frame, median':>20}  {'fastest':>8}  {'peak RSS, median':>17}")
    for game, own_firsts, own_peaks in zip(args.games, firsts, peaks):
        print(f"{game:<{width}}  {statistics.median(own_firsts):17.1f} ms  {min(own_firsts):5.1f} ms"
              f"  {statistics.median(own_peaks):13.1f} MiB")
    for game, own_firsts in zip(args.games, firsts):
        print(f"{game}: first frames (ms) {', '.join(f'{value:.1f}' for value in own_firsts)}")
    print(f"load average (1 min) before / after: {load_before:.1f} / {load_after:.1f}")


if __name__ == "__main__":
    main()

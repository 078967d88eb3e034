"""Measures the peak memory of `alienball-sim --verify` on files built to
flood it (a file of dumps, huge captions dumped again and again, years of
`advance`), beside a real recording, and prints each beside its target: at
most a few times the file's longest line above what the game itself takes.
Started by bench/verify-memory."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RECORDING = os.path.join(ROOT, "tests", "fuzz", "recordings", "moves-and-keys.txt")
PEAK = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")
# The bound: the game's own memory, this many copies of the longest line the
# verifier meets (the file's, or the state the replay printed, which holds
# every caption), and half a MiB for the allocator's own rounding.
LINE_COPIES = 4
SLACK_KIB = 512
STATE_BYTES = 1600


def floods():
    """(what, the file's pieces, the longest state the replay prints) for each
    file."""
    caption = "x" * ((1 << 20) - 100)
    labels = ("Kill", "wave", "Lives")
    return [
        ("5 MB of dump lines", lambda: [b"dump\n" * 1_000_000], STATE_BYTES),
        ("3 MB of captions, then 200 dumps",
         lambda: [f"set {label}.Caption {caption}\n".encode() for label in labels] + [b"dump\n" * 200],
         STATE_BYTES + len(labels) * len(caption)),
        ("60 lines of advance 2147483647", lambda: [b"advance 2147483647\n" * 60], STATE_BYTES),
        ("10 million dump lines (50 MB)", lambda: [b"dump\n" * 1_000_000 for _ in range(10)], STATE_BYTES),
    ]


def longest_line(path):
    longest = 0
    with open(path, "rb") as file:
        for line in file:
            longest = max(longest, len(line))
    return longest


def verify(sim, path):
    """Peak resident memory in KiB, seconds taken and the exit status."""
    started = time.monotonic()
    run = subprocess.run(["/usr/bin/time", "-v", sim, "--verify", path], capture_output=True, text=True)
    seconds = time.monotonic() - started
    peak = PEAK.search(run.stderr)
    if not peak:
        sys.exit(f"verify-memory: /usr/bin/time gave no figure: {run.stderr}")
    status = re.search(r"Exit status: (\d+)", run.stderr)
    return int(peak.group(1)), seconds, int(status.group(1)) if status else run.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sim", required=True, help="the alienball-sim to measure")
    parser.add_argument("--verdicts", help="also write every figure with its target and verdict, as JSON here")
    args = parser.parse_args()

    game_kib, game_seconds, game_status = verify(args.sim, RECORDING)
    print(f"{'file':<36} {'size':>9} {'longest line':>13} {'peak':>9} {'time':>7} status  target")
    print(f"{'a real recording (the game alone)':<36} {os.path.getsize(RECORDING) / 1e6:7.2f} MB "
          f"{longest_line(RECORDING):11d} B {game_kib / 1024:6.1f} MiB {game_seconds:6.2f}s {game_status:6d}")
    verdicts = []
    with tempfile.TemporaryDirectory() as folder:
        for what, pieces, state in floods():
            path = os.path.join(folder, "flood.txt")
            with open(path, "wb") as file:
                for piece in pieces():
                    file.write(piece)
            size, line = os.path.getsize(path), longest_line(path)
            kib, seconds, status = verify(args.sim, path)
            bound_kib = game_kib + SLACK_KIB + LINE_COPIES * max(line, state) / 1024
            ok = kib <= bound_kib
            target = f"<= {bound_kib / 1024:.1f} MiB"
            print(f"{what:<36} {size / 1e6:7.2f} MB {line:11d} B {kib / 1024:6.1f} MiB {seconds:6.2f}s {status:6d}  "
                  f"{target} {'PASS' if ok else 'MISS'}")
            verdicts.append({"group": "--verify's peak memory", "what": what, "figure": f"{kib / 1024:.1f} MiB",
                             "reference": f"{game_kib / 1024:.1f} MiB", "target": target,
                             "verdict": "PASS" if ok else "MISS"})
    if args.verdicts:
        with open(args.verdicts, "w") as out:
            json.dump(verdicts, out)
    return 0 if all(v["verdict"] == "PASS" for v in verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())

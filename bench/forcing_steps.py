#!/usr/bin/env python3
"""forcing_steps.py [--sound] FILE...: what the logical solves rest on.

Reads masume-analyze --steps output (one JSON object a puzzle) and prints,
for each file, how many puzzles need a forcing chain or net, how many such
steps their solves take (in all and per such puzzle), and the number of
steps of each technique.  With --sound it also checks every step against
the solution: each placement the solution's digit, no removal the
solution's, and names any that is not.

    build/app/cli/masume-analyze --steps < ../shared/data/top1465.txt > top.json
    bench/forcing_steps.py --sound top.json
"""
import collections
import json
import sys

FORCING = {
    "Cell Forcing Chains",
    "Unit Forcing Chains",
    "Forcing Chain Contradiction",
    "Forcing Net",
    "Nested Forcing Net",
}


def report(path, sound):
    puzzles = solved = needing = forcing = unsound = 0
    slowest = (0, "", "")
    histogram = collections.Counter()
    with open(path, encoding="utf-8") as f:
        for line in f:
            o = json.loads(line)
            puzzles += 1
            solved += bool(o.get("solved_by_logic"))
            solution = o.get("solution", "")
            here = 0
            for s in o.get("trace", []):
                t = s["technique"]
                histogram[t] += 1
                here += t in FORCING
                if s.get("micros", 0) > slowest[0]:
                    slowest = (s["micros"], o["puzzle"], t)
                if not sound or not solution:
                    continue
                for kind, wrong in (("place", lambda d, a: d != a), ("remove", lambda d, a: d == a)):
                    for p in s.get(kind, []):
                        if wrong(p["d"], int(solution[(p["r"] - 1) * 9 + p["c"] - 1])):
                            unsound += 1
                            print(f"unsound {kind} r{p['r']}c{p['c']}={p['d']} by {t} in {o['puzzle']}")
            needing += here > 0
            forcing += here
    per = forcing / needing if needing else 0
    print(f"{path}: {puzzles} puzzles, {solved} solved by logic; {needing} need a forcing chain or net, "
          f"{forcing} such steps ({per:.2f} per such puzzle)")
    if sound:
        print(f"  {sum(histogram.values())} steps checked against the solution, {unsound} unsound")
    print(f"  slowest step: {slowest[0]} us, {slowest[2]} in {slowest[1]}")
    for t, n in histogram.most_common():
        print(f"  {n:8d} {t}")


def main():
    args = sys.argv[1:]
    sound = "--sound" in args
    files = [a for a in args if a != "--sound"]
    if not files:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for path in files:
        report(path, sound)
    return 0


if __name__ == "__main__":
    sys.exit(main())

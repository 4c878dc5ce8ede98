#!/bin/sh
# The README's recipe for a large collection, run locally: GNU parallel cuts
# the input into pieces of N lines, runs masume-analyze on each with the
# piece's first line number, and keeps the pieces in order (-k).  Its output
# must be the single run's, apart from the times.  Skipped (77) when GNU
# parallel is missing.
# usage: masume_analyze_parallel_test.sh PROGRAM SAMPLE WORK_DIR
set -u
prog=$1
sample=$2
work=$3
command -v parallel >/dev/null || { echo "GNU parallel is not installed"; exit 77; }
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
nomicros() { sed 's/"micros": [0-9]*//g'; }

"$prog" --jobs 1 < "$sample" | nomicros > "$work/single.txt" || fail "single run"
parallel --will-cite --pipe -k -N 25 -j 2 "$prog" --jobs 1 --first-line '$(( ({#} - 1) * 25 + 1 ))' \
  < "$sample" > "$work/parallel.json" || fail "parallel run"
nomicros < "$work/parallel.json" | cmp -s - "$work/single.txt" || fail "the pieces differ from the single run"
[ "$(wc -l < "$work/single.txt")" -ge 80 ] || fail "too few results"
echo "parallel recipe: same output as one run"

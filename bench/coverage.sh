#!/usr/bin/env bash
# coverage.sh BUILD_DIR [N]: how many fresh puzzles the program solves by
# logic alone.  Generates N qqwing expert puzzles and N minimal X puzzles
# (make_x_puzzles, seeded from the clock unless SEED is set), runs
# masume-analyze on each set and prints the coverage and the histogram of
# the hardest technique each solve needed.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [N]" >&2
  exit 2
fi
build=$1
n=${2:-100}
seed=${SEED:-$(date +%s)}
analyze=$build/app/cli/masume-analyze
make_x=$build/bench/make_x_puzzles
for tool in "$analyze" "$make_x"; do
  [ -x "$tool" ] || { echo "missing $tool: build masume-analyze and make_x_puzzles first" >&2; exit 1; }
done
command -v qqwing >/dev/null || { echo "qqwing is not installed" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

report() {  # report TITLE JSON_FILE
  local title=$1 file=$2 total solved
  total=$(grep -c '"puzzle"' "$file" || true)
  solved=$(grep -c '"solved_by_logic": true' "$file" || true)
  echo "== $title: solved by logic $solved / $total"
  grep -o '"hardest": "[^"]*"' "$file" | sed 's/"hardest": "\(.*\)"/\1/; s/^$/(none: not solved)/' |
    sort | uniq -c | sort -rn
  grep -o '"micros": [0-9]*' "$file" | sed 's/.* //' | sort -n |
    awk '{ t[NR] = $1 } END { if (NR) printf "   whole solve: median %d us, worst %d us\n", t[int((NR + 1) / 2)], t[NR] }'
}

qqwing --generate "$n" --difficulty expert --one-line > "$tmp/basic.txt"
"$analyze" --mode B < "$tmp/basic.txt" > "$tmp/basic.json"
report "Basic, $n qqwing expert puzzles" "$tmp/basic.json"

"$make_x" "$n" "$seed" > "$tmp/x.txt"
"$analyze" --mode X < "$tmp/x.txt" > "$tmp/x.json"
report "X, $n minimal puzzles from make_x_puzzles (seed $seed)" "$tmp/x.json"

#!/bin/sh
# Runs the built masume-analyze with --generate --technique: the names it
# takes (as "hardest" spells them) in both modes, the output well formed in
# both forms and the same for a seed made alone, each puzzle analysed again
# having one solution and the technique as its hardest, the refusals (an
# unknown name, one not offered in the mode, with --level) with exit status
# 2, and the booklet (where the build has one).
# usage: masume_analyze_technique_test.sh PROGRAM WORK_DIR BOOKLET(0|1)
set -u
prog=$1
work=$2
booklet=$3
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

# One technique of a family at a time, in each mode: each made puzzle's line
# names it as "hardest", and the puzzle read back rates the same.
for case in "B:X-Wing" "B:Locked Candidates Type 1 (Pointing)" "B:ALS-XZ" "X:XY-Wing" "X:Hidden Quad"; do
  mode=${case%%:*}
  name=${case#*:}
  "$prog" --generate 2 --technique "$name" --mode "$mode" --seed 11 --jobs 2 > "$work/made.json" ||
    fail "'$name' in $mode: exit status $?"
  [ "$(wc -l < "$work/made.json")" -eq 2 ] || fail "'$name' in $mode: expected two lines: $(cat "$work/made.json")"
  grep -c "^{\"puzzle\": \"[1-9.]\{81\}\", \"solution\": \"[1-9]\{81\}\", \"level\": [345], \"level_name\": \"[A-Za-z]*\", \"score\": [0-9]*, \"hardest\": \"$name\", \"seed\": 1[12], \"mode\": \"$mode\", \"symmetry\": \"rotate180\"}\$" \
    "$work/made.json" | grep -qx 2 || fail "'$name' in $mode: fields: $(cat "$work/made.json")"
  sed 's/^{"puzzle": "\([1-9.]*\)".*/\1/' "$work/made.json" | "$prog" --mode "$mode" > "$work/again.json" ||
    fail "'$name' in $mode: analysing again"
  grep -c "\"solutions\": 1, .*\"solved_by_logic\": true, .*\"hardest\": \"$name\"" "$work/again.json" | grep -qx 2 ||
    fail "'$name' in $mode: analysed again: $(cat "$work/again.json")"
done

# The second puzzle of a run is the one its seed makes alone; the bare line
# form is that puzzle.
"$prog" --generate 2 --technique Skyscraper --seed 40 > "$work/run.json" || fail "Skyscraper run"
"$prog" --generate 1 --technique Skyscraper --seed 41 > "$work/alone.json" || fail "Skyscraper alone"
sed -n 2p "$work/run.json" | cmp -s - "$work/alone.json" || fail "seed 41 alone differs from the second of the run"
"$prog" --generate 1 --technique Skyscraper --seed 41 --format line > "$work/alone.txt" || fail "--format line"
[ "$(sed 's/^{"puzzle": "\([1-9.]*\)".*/\1/' "$work/alone.json")" = "$(cat "$work/alone.txt")" ] ||
  fail "the bare line is not the puzzle: $(cat "$work/alone.txt")"

# Without --technique nothing is added: a made puzzle's fields as before.
"$prog" --generate 1 --level 4 --seed 3 > "$work/level.json" || fail "--level 4"
grep -qx '{"puzzle": "[1-9.]\{81\}", "solution": "[1-9]\{81\}", "level": 4, "level_name": "Hard", "score": [0-9]*, "seed": 3, "mode": "B", "symmetry": "rotate180"}' \
  "$work/level.json" || fail "--level 4 fields: $(cat "$work/level.json")"

expected='(expected a technique as "hardest" names it, from those --help lists for the mode)'
refused() {  # the message expected, then the arguments
  message=$1
  shift
  "$prog" "$@" </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'$*' gave status $status"
  [ ! -s "$work/out" ] || fail "'$*' wrote: $(cat "$work/out")"
  [ "$(sed -n 1p "$work/err")" = "masume-analyze: $message" ] || fail "'$*': $(cat "$work/err")"
  sed -n 2p "$work/err" | grep -q '^usage: masume-analyze' || fail "'$*': no usage line"
}
refused "bad value 'Y-Wing' for --technique $expected" --generate 1 --technique Y-Wing
refused "bad value 'x-wing' for --technique $expected" --generate 1 --technique=x-wing
refused "bad value 'Hidden Quad' for --technique in B mode $expected" --generate 1 --technique "Hidden Quad"
refused "bad value 'Nested Forcing Net' for --technique in X mode $expected" --generate 1 --mode X --technique "Nested Forcing Net"
refused "'--technique' and '--level' both choose what to make: give one of them" --generate 1 --level 4 --technique X-Wing
refused "'--technique' needs '--generate'" --technique X-Wing

# --help names the option and lists the names it takes.
"$prog" --help > "$work/help.txt" || fail "--help"
grep -q -- '--technique NAME' "$work/help.txt" || fail "--help: no --technique"
grep -q 'Hidden Quad (X only)' "$work/help.txt" || fail "--help: no list of techniques"

if [ "$booklet" = 1 ]; then
  rm -f "$work/b.pdf"
  "$prog" --generate 2 --technique "Simple Colors" --seed 5 --booklet "$work/b.pdf" --solutions > "$work/b.json" ||
    fail "--booklet"
  head -c 5 "$work/b.pdf" | grep -q '%PDF-' || fail "no PDF written"
  grep -c '"hardest": "Simple Colors"' "$work/b.json" | grep -qx 2 || fail "--booklet output: $(cat "$work/b.json")"
fi
echo "masume-analyze --technique: all checks passed"

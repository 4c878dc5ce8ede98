#!/bin/sh
# Runs the built masume-analyze with --why and checks what it adds: a "why"
# field at the end of each puzzle's object, well formed in each of its
# forms (a removal, the solution's digit, not a candidate, several
# solutions), both modes, --jobs; malformed values refused with status 2,
# the error line and the usage line; and the output without --why byte for
# byte what --why leaves of it once its field and the times are taken out.
# usage: masume_analyze_why_test.sh PROGRAM DATA_DIR WORK_DIR
set -u
prog=$1
data=$2
work=$3
mkdir -p "$work"
puzzle='6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7'
fail() { echo "FAIL: $*"; exit 1; }
# A step's list of cells and digits, as "trace" writes them.
list='\[\(\({"r": [1-9], "c": [1-9], "d": [1-9]}\)\(, {"r": [1-9], "c": [1-9], "d": [1-9]}\)*\)\{0,1\}\]'

out=$(printf '%s\n' "$puzzle" | "$prog" --why r1c5=7) || fail "exit status $?"
printf '%s\n' "$out" | grep -q "^{\"line\": 1, \"puzzle\": \"$puzzle\", .*, \"micros\": [0-9]*, \"why\": {\"candidate\": \"r1c5=7\", \"removable\": true, \"technique\": \"[A-Za-z -]*\", \"place\": $list, \"remove\": $list, \"micros\": [0-9]*}}\$" ||
  fail "a removal: $out"
printf '%s\n' "$out" | grep -q '"remove": \[[^]]*{"r": 1, "c": 5, "d": 7}' || fail "the removal asked for: $out"
out=$(printf '%s\n' "$puzzle" | "$prog" --why=R1C9=2 --steps) || fail "exit status $?"
printf '%s\n' "$out" | grep -q "\"trace\": \[.*\], \"why\": {\"candidate\": \"r1c9=2\", \"removable\": false, \"technique\": \"[A-Za-z -]*\", \"place\": \[[^]]*{\"r\": 1, \"c\": 9, \"d\": 2}[^]]*\], \"remove\": $list, \"micros\": [0-9]*}}\$" ||
  fail "the solution's digit: $out"
out=$(printf '%s\n' "$puzzle" | "$prog" --why r1c1=6) || fail "exit status $?"
printf '%s\n' "$out" | grep -q '"why": {"candidate": "r1c1=6", "answer": "not a candidate", "micros": [0-9]*}}$' ||
  fail "a given: $out"
out=$(printf '%s\n' "$(printf '%81s' '' | tr ' ' '.')" | "$prog" --why r1c1=1) || fail "exit status $?"
printf '%s\n' "$out" | grep -q '"why": {"candidate": "r1c1=1", "answer": "several solutions", "micros": [0-9]*}}$' ||
  fail "several solutions: $out"
xpuzzle='..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..'
out=$(printf '%s\n' "$xpuzzle" | "$prog" --mode X --why r1c1=1) || fail "exit status $?"
printf '%s\n' "$out" | grep -q '"mode": "X", "solutions": 1, .*"why": {"candidate": "r1c1=1", "removable": \(true\|false\), ' ||
  fail "X mode: $out"

# Every line of a set gets its field, in input order whatever the jobs.
sample="$data/qqwing_mixed.txt"
"$prog" --why r5c5=5 --jobs 3 < "$sample" > "$work/why.json" || fail "--jobs 3"
[ "$(grep -c '"why": {"candidate": "r5c5=5", ' "$work/why.json")" -eq "$(grep -vc '^#' "$sample")" ] ||
  fail "a field for every puzzle"

# Without --why the output is what it was: the lines with --why less their
# field, and the times.
nomicros() { sed 's/"micros": [0-9]*//g' "$@"; }
"$prog" --jobs 1 < "$sample" > "$work/plain.json" || fail "without --why"
sed 's/, "why": {[^{}]*\({[^{}]*}[^{}]*\)*}}$/}/' "$work/why.json" | nomicros > "$work/stripped.txt"
nomicros "$work/plain.json" | cmp -s - "$work/stripped.txt" || fail "the output without --why differs"

for value in r0c1=1 r1c1=0 r1c1 r1c1=12 x1c1=1 "r1 c1=1" ""; do
  "$prog" --why "$value" </dev/null 2>"$work/err" >/dev/null
  status=$?
  [ "$status" -eq 2 ] || fail "--why '$value' gave status $status"
  grep -qx "masume-analyze: bad value '$value' for --why (expected rRcC=D: a row, a column and a digit, each 1 to 9)" "$work/err" ||
    fail "--why '$value': $(cat "$work/err")"
  grep -q '^usage: masume-analyze' "$work/err" || fail "--why '$value': no usage line"
done
"$prog" --why </dev/null 2>"$work/err" >/dev/null
[ $? -eq 2 ] || fail "--why without a value should be refused"
"$prog" --generate 1 --why r1c1=1 </dev/null 2>"$work/err" >/dev/null
[ $? -eq 2 ] || fail "--why with --generate should be refused"
"$prog" --help | grep -q -- '--why rRcC=D' || fail "--help: --why"
echo "masume-analyze --why: all checks passed"

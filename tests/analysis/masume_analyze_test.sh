#!/bin/sh
# Runs the built masume-analyze on a few lines and checks its output and exit
# status: a comment, a puzzle with CR LF, a bad line, X mode, --steps, and a
# bad option.
set -u
prog=$1
puzzle='6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7'
fail() { echo "FAIL: $*"; exit 1; }

out=$(printf '# comment\r\n%s\r\n12345\n' "$puzzle" | "$prog") || fail "exit status $?"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 2 ] || fail "expected two lines, got: $out"
printf '%s\n' "$out" | sed -n 1p | grep -q "\"puzzle\": \"$puzzle\", \"mode\": \"B\", \"solutions\": 1" || fail "first line: $out"
printf '%s\n' "$out" | sed -n 2p | grep -qx '{"line": 3, "error": "expected 81 characters, got 5"}' || fail "second line: $out"

xpuzzle='..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..'
out=$(printf '%s\n' "$xpuzzle" | "$prog" --mode X --steps) || fail "exit status $?"
printf '%s\n' "$out" | grep -q '"mode": "X", "solutions": 1' || fail "mode: $out"
printf '%s\n' "$out" | grep -q '"trace": \[{"technique": ' || fail "trace: $out"

"$prog" --mode Q </dev/null 2>/tmp/masume_analyze_err.$$ >/dev/null
status=$?
grep -q '^usage: masume-analyze' /tmp/masume_analyze_err.$$ || fail "no usage line"
rm -f /tmp/masume_analyze_err.$$
[ "$status" -eq 2 ] || fail "bad option gave status $status"
echo "masume-analyze: all checks passed"

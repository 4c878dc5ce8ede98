#!/bin/sh
# Runs the built masume-analyze and checks its output and exit status: the
# reader's cases (comment, CR LF, CR alone, byte-order mark, a comment after
# the puzzle, a bad line), the result fields, X mode in lower case, --steps,
# --explain in both languages and its refusals,
# --jobs against one thread, --generate in both forms, --help, --version,
# bad arguments, and --booklet (written with Qt, refused without) with and
# without --se-rating.
# usage: masume_analyze_test.sh PROGRAM DATA_DIR WORK_DIR BOOKLET(0|1)
set -u
prog=$1
data=$2
work=$3
booklet=$4
mkdir -p "$work"
puzzle='6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7'
fail() { echo "FAIL: $*"; exit 1; }
line() { printf '%s\n' "$1" | sed -n "$2p"; }
nomicros() { sed 's/"micros": [0-9]*//g' "$@"; }

out=$(printf '\357\273\277# comment\r\n%s\r\n12345\r%s # a comment\r' "$puzzle" "$puzzle" | "$prog") || fail "exit status $?"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 3 ] || fail "expected three lines, got: $out"
line "$out" 1 | grep -q "^{\"line\": 2, \"puzzle\": \"$puzzle\", \"mode\": \"B\", \"solutions\": 1, " || fail "first line: $out"
line "$out" 1 | grep -q '"level": 5, "level_name": "Expert", "score": [0-9]*, "se_rating": [1-9][0-9]*\.[0-9], "hardest": "AIC"' ||
  fail "level: $out"
line "$out" 2 | grep -qx '{"line": 3, "error": "expected 81 cells, got 5"}' || fail "second line: $out"
line "$out" 3 | grep -q "^{\"line\": 4, \"puzzle\": \"$puzzle\"" || fail "third line: $out"

xpuzzle='..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..'
out=$(printf '%s\n' "$xpuzzle" | "$prog" --mode x --steps) || fail "exit status $?"
printf '%s\n' "$out" | grep -q '"mode": "X", "solutions": 1' || fail "mode: $out"
printf '%s\n' "$out" | grep -q '"trace": \[{"technique": "[^"]*", "place": \[[^]]*\], "remove": \[[^]]*\], "micros": [0-9]*}' ||
  fail "trace: $out"

# --explain: each step's sentence as "text", in the language asked for;
# English without a Japanese character (no byte of kana, kanji or the
# full-width forms), Japanese as the hint window says it.
out=$(printf '%s\n' "$puzzle" | "$prog" --steps --explain en) || fail "--explain en exit status $?"
steps=$(printf '%s\n' "$out" | grep -o '"technique": ' | wc -l)
texts=$(printf '%s\n' "$out" | grep -o '"remove": \[[^]]*\], "text": "[^"]\{1,\}", "micros": ' | wc -l)
[ "$steps" -gt 0 ] && [ "$steps" -eq "$texts" ] || fail "--explain en: $texts texts for $steps steps: $out"
if printf '%s\n' "$out" | LC_ALL=C grep -q "$(printf '[\343-\351]\\|\357\274\\|\357\275')"; then
  fail "--explain en: Japanese in the output: $out"
fi
printf '%s\n' "$out" | grep -q '"text": "In box [1-9], [1-9] can only go in r[1-9]c[1-9]\."' || fail "--explain en: $out"
out=$(printf '%s\n' "$puzzle" | "$prog" --steps --explain=ja) || fail "--explain ja exit status $?"
printf '%s\n' "$out" | grep -q '"text": "ブロック[1-9]で [1-9] が入るのは [1-9]行[1-9]列 だけです。"' || fail "--explain ja: $out"
printf '%s\n' "$puzzle" | "$prog" --steps | grep -q '"text"' && fail "--steps alone has no text"
"$prog" --steps --explain de </dev/null 2>"$work/err" >/dev/null
[ $? -eq 2 ] || fail "--explain de should be refused"
grep -qx "masume-analyze: bad value 'de' for --explain (expected ja or en)" "$work/err" || fail "--explain de: $(cat "$work/err")"
"$prog" --explain en </dev/null 2>"$work/err" >/dev/null
[ $? -eq 2 ] || fail "--explain without --steps should be refused"

# --jobs: the same output, in input order, apart from the times.
sample="$data/qqwing_mixed.txt"
"$prog" --jobs 1 < "$sample" > "$work/one.json" || fail "--jobs 1"
"$prog" --jobs 3 < "$sample" > "$work/three.json" || fail "--jobs 3"
"$prog" < "$sample" > "$work/default.json" || fail "default jobs"
nomicros "$work/one.json" > "$work/one.txt"
nomicros "$work/three.json" | cmp -s - "$work/one.txt" || fail "--jobs 3 differs from --jobs 1"
nomicros "$work/default.json" | cmp -s - "$work/one.txt" || fail "the default jobs differ from --jobs 1"
[ "$(wc -l < "$work/one.json")" -eq 90 ] || fail "expected 90 results"

# --generate: seeds K, K+1, ...; a line made alone is the same.
"$prog" --generate 4 --level 2 --seed 70 --jobs 2 > "$work/gen.json" || fail "--generate"
[ "$(wc -l < "$work/gen.json")" -eq 4 ] || fail "expected four puzzles"
grep -c '"level": 2, "level_name": "Easy", "score": [0-9]*, "seed": 7[0-3], "mode": "B", "symmetry": "rotate180"}' \
  "$work/gen.json" | grep -qx 4 || fail "generated fields: $(cat "$work/gen.json")"
"$prog" --generate 1 --level 2 --seed 72 --jobs 1 | cmp -s - "$(sed -n 3p "$work/gen.json" > "$work/third.json"; echo "$work/third.json")" ||
  fail "seed 72 alone differs from the third of the run"
"$prog" --generate 3 --level 3 --mode X --symmetry mirror --seed 9 --format line > "$work/gen.txt" || fail "--format line"
grep -cx '[1-9.]\{81\}' "$work/gen.txt" | grep -qx 3 || fail "bare lines: $(cat "$work/gen.txt")"
"$prog" --mode X < "$work/gen.txt" | grep -c '"solutions": 1, .*"level": 3,' | grep -qx 3 || fail "made X puzzles rate 3"

out=$("$prog" --help) || fail "--help exit status $?"
printf '%s\n' "$out" | grep -q -- '--booklet FILE.pdf' || fail "--help: $out"
printf '%s\n' "$out" | grep -q 'level_name' || fail "--help fields"
printf '%s\n' "$out" | grep -q -- '--explain ja|en' || fail "--help: --explain"
printf '%s\n' "$out" | grep -q 'full_text' || fail "--help: full_text"
"$prog" --version | grep -qx 'masume-analyze [0-9][0-9.]*' || fail "--version"

for args in "--mode Q" "--jobs" "--frobnicate" "--generate 2 --level 9"; do
  # shellcheck disable=SC2086
  "$prog" $args </dev/null 2>"$work/err" >/dev/null
  status=$?
  [ "$status" -eq 2 ] || fail "'$args' gave status $status"
  grep -q '^masume-analyze: ' "$work/err" || fail "'$args': no error line"
  grep -q '^usage: masume-analyze' "$work/err" || fail "'$args': no usage line"
done
grep -q -- '--level' "$work/err" || fail "the bad argument is not named: $(cat "$work/err")"

rm -f "$work/b.pdf"
if [ "$booklet" = 1 ]; then
  "$prog" --generate 3 --level 1 --seed 1 --booklet "$work/b.pdf" --per-page 2 --solutions >/dev/null || fail "--booklet"
  head -c 5 "$work/b.pdf" | grep -q '%PDF-' || fail "no PDF written"
  # --se-rating: each heading adds "SE" and the figure of the line's
  # "se_rating"; without it, no heading has one.
  if command -v pdftotext >/dev/null 2>&1; then
    pdftotext "$work/b.pdf" - | grep -q 'SE [0-9]' && fail "an SE rating without --se-rating"
    out=$(printf '%s\n%s\n' "$puzzle" "$xpuzzle" | "$prog" --booklet "$work/se.pdf" --se-rating) || fail "--se-rating"
    rating=$(line "$out" 1 | sed 's/.*"se_rating": \([0-9.]*\).*/\1/')
    pdftotext "$work/se.pdf" - | grep -q "SE $rating" || fail "--se-rating: no 'SE $rating' in the heading"
    [ "$(pdftotext "$work/se.pdf" - | grep -c 'SE [0-9]')" -eq 1 ] ||
      fail "--se-rating: one heading for the one puzzle with a solution in Basic"
  fi
else
  "$prog" --generate 1 --booklet "$work/b.pdf" >/dev/null 2>"$work/err"
  [ $? -eq 2 ] || fail "--booklet without Qt should be refused"
  grep -q 'without Qt' "$work/err" || fail "--booklet refusal: $(cat "$work/err")"
fi
echo "masume-analyze: all checks passed"

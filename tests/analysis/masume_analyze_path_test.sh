#!/bin/sh
# Runs the built masume-analyze with --path: the page of the first puzzle
# read (past a comment, a blank line and a line that holds no puzzle), in
# Japanese by default and in the language of --explain, in both modes, held
# to an HTML5 parser and to the run's own trace (path_page_check.py); the
# standard output the same as without --path; a path that cannot be written
# refused before any work, the path named; no page when no puzzle was read;
# an old page replaced whole.  Without Qt, --path is refused.
# usage: masume_analyze_path_test.sh PROGRAM WORK_DIR PAGE(0|1)
set -u
prog=$1
work=$2
page=$3
here=$(dirname "$0")
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
nomicros() { sed 's/"micros": [0-9]*//g' "$@"; }
puzzle='6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7'
other='....45....43......5.7.6..9.6.9.5.48.87........51....3.......6...1.....479..47..1.'
xpuzzle='..8..3...3.4........2.79.......5..7.8....1......4......1.....6...............81..'

if [ "$page" != 1 ]; then
  printf '%s\n' "$puzzle" | "$prog" --path "$work/none.html" >/dev/null 2>"$work/err"
  [ $? -eq 2 ] || fail "--path without Qt should be refused"
  grep -q "'--path' is not in this build" "$work/err" || fail "--path without Qt: $(cat "$work/err")"
  [ ! -e "$work/none.html" ] || fail "--path without Qt wrote a page"
  echo "masume-analyze --path: all checks passed (no page in this build)"
  exit 0
fi

# Debian's Python has html5lib (python3-html5lib, which masume.sh installs);
# another python3 on the PATH may not.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import html5lib' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || fail "no python3 with html5lib (apt-get install python3-html5lib)"

printf '# comment\n\n12345\n%s\n%s\n' "$puzzle" "$other" >"$work/input.txt"
# The trace of the page's puzzle, alone, to hold the page to.
printf '%s\n' "$puzzle" | "$prog" --steps >"$work/trace.json" || fail "--steps: exit status $?"
printf '%s\n' "$xpuzzle" | "$prog" --mode X --steps >"$work/xtrace.json" || fail "--mode X --steps: exit status $?"

"$prog" --steps <"$work/input.txt" >"$work/plain.json" || fail "--steps: exit status $?"
"$prog" --steps --path "$work/ja.html" <"$work/input.txt" >"$work/ja.json" || fail "--path: exit status $?"
"$prog" --steps --explain en --path="$work/en.html" <"$work/input.txt" >"$work/en.json" ||
  fail "--explain en --path: exit status $?"
printf '%s\n' "$xpuzzle" | "$prog" --mode X --path "$work/x.html" >/dev/null || fail "--mode X --path: exit status $?"

# Standard output as without --path, apart from the times.
nomicros "$work/plain.json" >"$work/plain.txt"
nomicros "$work/ja.json" | cmp -s - "$work/plain.txt" || fail "--path changed the output"
"$prog" --steps --explain en <"$work/input.txt" | nomicros >"$work/en-plain.txt"
nomicros "$work/en.json" | cmp -s - "$work/en-plain.txt" || fail "--path changed the output of --explain en"

"$python" "$here/path_page_check.py" "$work/ja.html" "$work/trace.json" ja || exit 1
"$python" "$here/path_page_check.py" "$work/en.html" "$work/trace.json" en || exit 1
"$python" "$here/path_page_check.py" "$work/x.html" "$work/xtrace.json" ja || exit 1
grep -q 'Solution path' "$work/en.html" || fail "the English page is not in English"
grep -q '解答手順' "$work/ja.html" || fail "the page is not in Japanese by default"
grep -q 'X（対角線あり）' "$work/x.html" || fail "the X page does not name its mode"

# The same run gives the same page: it carries no times.
"$prog" --path "$work/again.html" <"$work/input.txt" >/dev/null || fail "--path again: exit status $?"
cmp -s "$work/ja.html" "$work/again.html" || fail "a second run wrote another page"

# Paths that cannot be written: refused before any line is made, the path
# named, nothing written.
echo "a file" >"$work/plain"
for entry in "$work/missing/p.html:No such file or directory" "$work:Is a directory" \
  "$work/plain/p.html:Not a directory"; do
  path=${entry%:*}
  reason=${entry##*:}
  "$prog" --path "$path" <"$work/input.txt" >"$work/out.json" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "--path $path: status $status"
  [ ! -s "$work/out.json" ] || fail "--path $path: the work was done before the path was checked"
  grep -qx "masume-analyze: $path: $reason" "$work/err" || fail "--path $path: $(cat "$work/err")"
done

# No puzzle read: the lines are written, then the missing page is named.
rm -f "$work/empty.html"
printf '# nothing\n12345\n' | "$prog" --path "$work/empty.html" >"$work/out.json" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "--path with no puzzle: status $status"
grep -qx "masume-analyze: $work/empty.html: no puzzle was read" "$work/err" || fail "no puzzle: $(cat "$work/err")"
grep -q '"error"' "$work/out.json" || fail "no puzzle: the lines were not written"
[ ! -e "$work/empty.html" ] || fail "a page was written with no puzzle read"

# An old page is replaced whole; a page of a puzzle without one solution
# says so and has no steps.
printf 'an old page, longer than the new one would be if it were only appended to %0500d\n' 0 >"$work/old.html"
printf '%81s\n' '' | tr ' ' . |
  "$prog" --path "$work/old.html" >/dev/null || fail "--path over an old page: exit status $?"
head -c 15 "$work/old.html" | grep -qx '<!DOCTYPE html>' || fail "the old page was not replaced"
grep -q 'an old page' "$work/old.html" && fail "the old page's bytes are still there"
grep -q '複数' "$work/old.html" || fail "the page of a puzzle with several solutions does not say so"
grep -q '<section' "$work/old.html" && fail "the page of a puzzle with several solutions has steps"

echo "masume-analyze --path: all checks passed"

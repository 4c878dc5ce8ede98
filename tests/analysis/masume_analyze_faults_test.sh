#!/bin/sh
# Runs the built masume-analyze where its output is cut off or cannot be
# written: a run stopped by SIGINT, SIGTERM or SIGHUP leaves whole lines and
# ends by the signal; a reader of a pipe gets each line as it is made; a
# closed pipe (SIGPIPE ignored, as under systemd) and a full device stop the
# run with a message naming standard output; the booklet on a full device
# or a full disk is reported, the old file left as it was; a booklet path
# that cannot be written is refused, and named, before any work; a booklet
# run says nothing of Qt's; --first-line past the largest line number is
# refused before any output.
# usage: masume_analyze_faults_test.sh PROGRAM DATA_DIR WORK_DIR BOOKLET(0|1)
set -u
prog=$1
data=$2
work=$3
booklet=$4
umount "$work/small" 2>/dev/null  # left by a run that was killed
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
made='^{"puzzle": "[1-9.]\{81\}", "solution": "[1-9]\{81\}", "level": 1, .*, "symmetry": "rotate180"}$'

# whole_lines FILE WHAT: the file holds made puzzles, every line whole and
# ended.
whole_lines() {
  [ -s "$1" ] || fail "$2: nothing was written"
  [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" = '\n' ] || fail "$2: the output ends inside a line: $(tail -c 80 "$1")"
  broken=$(grep -cv "$made" "$1")
  [ "$broken" -eq 0 ] || fail "$2: $broken lines are not whole: $(grep -v "$made" "$1" | head -n 2)"
}

# A command started with & in a shell without job control ignores SIGINT
# (and may inherit an ignored SIGHUP): env puts the signal back to its
# default, as a terminal's foreground job has it.
if env --default-signal=INT true 2>/dev/null; then
  signals="INT:2 TERM:15 HUP:1"
  default="env --default-signal="
else
  echo "skipped: SIGINT and SIGHUP (this env has no --default-signal)"
  signals="TERM:15"
  default=
fi

# Stopped by a signal: the run ends by it, leaving the lines made so far,
# each whole.
for entry in $signals; do
  sig=${entry%:*}
  number=${entry#*:}
  out="$work/stopped-$sig.json"
  : >"$out"
  # shellcheck disable=SC2086
  ${default:+$default$sig} "$prog" --generate 100000 --level 1 --seed 1 --jobs 2 >"$out" &
  pid=$!
  polls=0
  while [ "$(wc -l <"$out")" -lt 3 ] && kill -0 "$pid" 2>/dev/null && [ "$polls" -lt 6000 ]; do
    sleep 0.01
    polls=$((polls + 1))
  done
  kill -"$sig" "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  [ "$status" -eq $((128 + number)) ] || fail "SIG$sig: status $status, not the signal's $((128 + number))"
  whole_lines "$out" "SIG$sig"
done

# A pipe's reader gets each line as it is made: here the first of 90 while
# the others are still being made (in blocks of 8 KB, all 90 would come at
# once, at the end).  The reader then stops the run and takes what is left.
mkfifo "$work/lines"
"$prog" --generate 90 --level 6 --seed 1 --jobs 1 --format line >"$work/lines" &
pid=$!
exec 3<"$work/lines"
IFS= read -r first <&3
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
cat <&3 >"$work/rest.txt"
exec 3<&-
printf '%s\n' "$first" | grep -qx '[1-9.]\{81\}' || fail "the first line through the pipe is not whole: $first"
[ "$(wc -l <"$work/rest.txt")" -lt 89 ] || fail "the reader of a pipe got the first line only once all were made"
first=$("$prog" --generate 100000 --level 1 --seed 1 | head -n 1)
printf '%s\n' "$first" | grep -q "$made" || fail "| head -n 1: not a whole line: $first"

# A closed pipe with SIGPIPE ignored: the run stops at the first line that
# cannot go out, and says so.
i=0
while [ $i -lt 50 ]; do cat "$data/qqwing_mixed.txt"; i=$((i + 1)); done >"$work/many.txt"
for run in generate rate; do
  (
    trap '' PIPE
    if [ "$run" = generate ]; then
      "$prog" --generate 100000 --level 1 --seed 1 --jobs 2 2>"$work/err" </dev/null
    else
      "$prog" --jobs 2 <"$work/many.txt" 2>"$work/err"
    fi
    echo $? >"$work/status"
  ) | head -n 1 >"$work/first.json"
  [ "$(cat "$work/status")" -eq 1 ] || fail "$run into a closed pipe: status $(cat "$work/status")"
  grep -qx 'masume-analyze: standard output: Broken pipe' "$work/err" || fail "$run into a closed pipe: $(cat "$work/err")"
  [ "$(wc -l <"$work/first.json")" -eq 1 ] || fail "$run into a closed pipe: no first line"
done

# A full device as standard output, for every kind of output.
full_output() {
  what=$1
  shift
  "$@" >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "$what on a full device: status $status"
  grep -qx 'masume-analyze: standard output: No space left on device' "$work/err" ||
    fail "$what on a full device: $(cat "$work/err")"
}
full_output "--generate" "$prog" --generate 3 --level 1 --seed 1 </dev/null
full_output "rating" "$prog" <"$data/qqwing_mixed.txt"
full_output "--help" "$prog" --help
full_output "--version" "$prog" --version

# --first-line: the last input line's number must fit.
for entry in "9223372036854775807:1:0" "9223372036854775806:2:0" "9223372036854775807:2:2" \
  "9223372036854775800:9:2" "9223372036854775799:9:0"; do
  first=${entry%%:*}
  rest=${entry#*:}
  count=${rest%:*}
  expected=${rest#*:}
  i=0
  while [ $i -lt "$count" ]; do echo 12345; i=$((i + 1)); done >"$work/short.txt"
  "$prog" --first-line "$first" <"$work/short.txt" >"$work/out.json" 2>"$work/err"
  status=$?
  [ "$status" -eq "$expected" ] || fail "--first-line $first with $count lines: status $status"
  if [ "$expected" -eq 0 ]; then
    [ "$(wc -l <"$work/out.json")" -eq "$count" ] || fail "--first-line $first: $(cat "$work/out.json")"
    tail -n 1 "$work/out.json" | grep -q '^{"line": 9223372036854775807, ' ||
      fail "--first-line $first with $count lines: $(tail -n 1 "$work/out.json")"
  else
    [ ! -s "$work/out.json" ] || fail "--first-line $first with $count lines wrote: $(head -n 1 "$work/out.json")"
    grep -q "^masume-analyze: bad value '$first' for --first-line" "$work/err" ||
      fail "--first-line $first with $count lines: $(cat "$work/err")"
  fi
done

if [ "$booklet" != 1 ]; then
  echo "masume-analyze faults: all checks passed (no booklet in this build)"
  exit 0
fi

# The booklet on a full device.
"$prog" --generate 3 --level 1 --seed 1 --booklet /dev/full >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "--booklet /dev/full: status $status"
grep -qx 'masume-analyze: /dev/full: No space left on device' "$work/err" || fail "--booklet /dev/full: $(cat "$work/err")"

# Booklet paths that cannot be written: refused before any line is made,
# the path named.
echo "a file" >"$work/plain"
mkdir -p "$work/locked"
chmod 555 "$work/locked"
for entry in "$work/missing/b.pdf:No such file or directory" "$work:Is a directory" \
  "$work/plain/b.pdf:Not a directory" "$work/locked/b.pdf:Permission denied"; do
  path=${entry%:*}
  reason=${entry##*:}
  if [ "$reason" = "Permission denied" ] && [ "$(id -u)" -eq 0 ]; then
    echo "skipped: a folder without write permission (root writes anywhere)"
    continue
  fi
  "$prog" --generate 3 --level 1 --seed 1 --booklet "$path" >"$work/out.json" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "--booklet $path: status $status"
  [ ! -s "$work/out.json" ] || fail "--booklet $path: the work was done before the path was checked"
  grep -qx "masume-analyze: $path: $reason" "$work/err" || fail "--booklet $path: $(cat "$work/err")"
done
chmod 755 "$work/locked"

# A booklet into a pipe: written as it is, the pipe left a pipe.
mkfifo "$work/booklet-pipe"
cat "$work/booklet-pipe" >"$work/from-pipe.pdf" &
reader=$!
"$prog" --generate 3 --level 1 --seed 1 --booklet "$work/booklet-pipe" >/dev/null || fail "--booklet into a pipe"
wait "$reader"
head -c 5 "$work/from-pipe.pdf" | grep -q '%PDF-' || fail "no PDF through the pipe"
[ -p "$work/booklet-pipe" ] || fail "the pipe was replaced by a file"

# Nothing but the program's own messages: Qt's warnings (here that
# XDG_RUNTIME_DIR is not set) stay off standard error.
env -u XDG_RUNTIME_DIR "$prog" --generate 3 --level 1 --seed 1 --booklet "$work/quiet.pdf" >/dev/null 2>"$work/err" ||
  fail "booklet run without XDG_RUNTIME_DIR"
[ ! -s "$work/err" ] || fail "a booklet run printed: $(cat "$work/err")"
head -c 5 "$work/quiet.pdf" | grep -q '%PDF-' || fail "no PDF written"

# A full disk: the write fails, is reported, and leaves the old booklet as
# it was and no new or temporary file.  Needs a small tmpfs, which only root
# (and not every container) may mount.
mkdir -p "$work/small"
if mount -t tmpfs -o size=12k masume-test "$work/small" 2>/dev/null; then
  trap 'umount "$work/small"' EXIT
  echo "old booklet" >"$work/small/old.pdf"
  for name in old.pdf new.pdf; do
    path="$work/small/$name"
    "$prog" --generate 24 --level 1 --seed 1 --booklet "$path" --solutions >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "--booklet on a full disk ($name): status $status"
    grep -qx "masume-analyze: $path: No space left on device" "$work/err" ||
      fail "--booklet on a full disk ($name): $(cat "$work/err")"
    [ "$(ls -A "$work/small")" = old.pdf ] || fail "files left on the full disk: $(ls -A "$work/small")"
    [ "$(cat "$work/small/old.pdf")" = "old booklet" ] || fail "the old booklet was changed"
  done
else
  echo "skipped: a booklet on a full disk (a tmpfs could not be mounted here)"
fi
echo "masume-analyze faults: all checks passed"

#!/usr/bin/env bash
# 「なぜ？」 through the real window: a puzzle just opened (step 0, no lists on
# show), a right click on an open cell, the first candidate of the menu; the
# hint window answers and the board rings the candidate asked about.  Then
# the same by the keyboard: the clicked cell is framed, 「?」 and a digit.
#
#   why_test.sh MASUME PROBE FIXTURES
set -euo pipefail
MASUME=$1 PROBE=$2 fixtures=$3
. "$(dirname "$0")/xsession.sh"
cp "$fixtures/stalls.mzd" "$work/stalls.mzd"
start_masume
main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)
through_dialog "$main" "alt+f o" "$T_OPEN_PROBLEM" "$work/stalls.mzd"
sleep 0.3

ringed() {  # the pixels of the ring round the candidate asked about, in cell ($1, $2)
  count $(($(x0 $1) + 1)) $(($(y0 $2) + 1)) 48 48 aa006e
}
wait_ring() {
  for _ in $(seq 100); do
    shot
    [ "$(ringed "$1" "$2")" -gt 10 ] && return 0
    sleep 0.1
  done
  fail "no candidate ringed in cell ($1, $2)"
}

# Cell (5, 1) is open: the menu offers its candidates, the first is asked.
[ "$(ringed 5 1)" -eq 0 ] || fail "a ring before any question"
xdotool mousemove $(($(x0 5) + 25)) $(($(y0 1) + 25)) click 3
sleep 0.5
xdotool key Down Return  # the first item
wait_ring 5 1
xdotool search --onlyvisible --name "^$T_HINT" >/dev/null || fail "no hint window"
echo "the menu's question: $(xdotool search --onlyvisible --name "^$T_HINT" getwindowname | head -1)"

# The keyboard: a click frames cell (5, 2), then ? and a candidate of it.
xdotool mousemove $(($(x0 5) + 25)) $(($(y0 2) + 25)) click 1
sleep 0.2
xdotool key question 7
wait_ring 5 2
echo "the key's question: $(xdotool search --onlyvisible --name "^$T_HINT" getwindowname | head -1)"
kill -0 "$app" || fail "the program ended"
echo "PASS"

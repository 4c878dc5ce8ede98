#!/usr/bin/env bash
# 「解答手順」 through the real window: its menu key opens it beside the main
# window; a step chosen with the keys shows the position it was found in and
# its marks on the board, each step another; Escape in the window closes it
# and the board shows the step on show again, unmarked.  Every wait is for
# what the screen shows, however long the machine takes.
#
#   path_test.sh MASUME PROBE FIXTURES
set -euo pipefail
MASUME=$1 PROBE=$2 fixtures=$3
. "$(dirname "$0")/xsession.sh"
if [ "${MASUME_LANGUAGE:-ja}" = en ]; then T_PATH='Solution Path'; else T_PATH='解答手順'; fi
cp "$fixtures/stalls.mzd" "$work/stalls.mzd"
start_masume
main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)
through_dialog "$main" "alt+f o" "$T_OPEN_PROBLEM" "$work/stalls.mzd"
sleep 0.3

# The board's pixels in the tint of a step's cells (kMarkBack), and in the
# charcoal of a digit to place (kMarkPlace).
tinted() { count "$ox" "$oy" 504 460 fffacd; }
placed() { count "$ox" "$oy" 504 460 2d2d2d; }
# Waits until the board, shot again and again, satisfies the test.
wait_board() {  # DESCRIPTION TEST...
  local what=$1
  shift
  for _ in $(seq 100); do
    shot
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "the board never showed $what (tint $(tinted), placed $(placed))"
}
marked() { [ "$(tinted)" -gt 100 ] && [ "$(placed)" -gt 10 ]; }
unmarked() { [ "$(tinted)" -eq 0 ]; }

shot
unmarked || fail "marks on the board before the window opened"

xdotool windowfocus --sync "$main" key ctrl+l
wait_window "$T_PATH"
path=$(xdotool search --onlyvisible --name "^$T_PATH\$" | head -1)
shot
unmarked || fail "marks on the board before a step was chosen"

# The first step: a digit placed, its cell tinted.
xdotool windowfocus --sync "$path" key Down
wait_board "the first step's marks" marked
first=$(placed)
echo "first step: $(tinted) tinted, $first placed"

# The last step: the position before it holds every digit but one, so far
# fewer candidates, and the charcoal of its placement stays.
candidates() { count "$ox" "$oy" 504 460 000000; }
shot
lists=$(candidates)
xdotool windowfocus --sync "$path" key ctrl+End
last_changed() { marked && [ "$(candidates)" -ne "$lists" ]; }
wait_board "the last step's position" last_changed
echo "last step: $(tinted) tinted; black pixels $lists at the first step, $(candidates) at the last"

xdotool windowfocus --sync "$path" key Escape
wait_window "$T_PATH" gone
wait_board "the step on show again" unmarked
kill -0 "$app" || fail "the program ended"
echo "PASS"

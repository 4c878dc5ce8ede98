#!/usr/bin/env bash
# Files through the real window: open a problem file with the menu and the
# real file dialog, press 進 until the puzzle is finished, save the step file
# through the real dialog, and compare it with the expected file.
#
#   files_test.sh MASUME PROBE FIXTURES
set -euo pipefail
MASUME=$1 PROBE=$2 fixtures=$3
. "$(dirname "$0")/xsession.sh"
cp "$fixtures/easy.mzd" "$work/easy.mzd"
start_masume
main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)

through_dialog "$main" "alt+f o" "$T_OPEN_PROBLEM" "$work/easy.mzd"
sleep 0.3
shot
green=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 46 46 008000)
echo "opened: $green green pixels in cell (1, 1)"
[ "$green" -gt 20 ] || fail "the puzzle's given 5 is not on show"

for _ in 1 2 3 4 5; do
  xdotool mousemove $(button 2 5) click 1
  sleep 0.3
done
shot
solved=$(count $(($(x0 3) + 2)) $(($(y0 1) + 2)) 46 46 ff00ff)
lists=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 450 450 ff0000)
echo "finished: $solved solved pixels in cell (3, 1), $lists pair pixels left"
[ "$solved" -gt 20 ] && [ "$lists" -eq 0 ] || fail "the puzzle is not finished"

through_dialog "$main" "alt+t s" "$T_SAVE_STEPS" "$work/out.mzt"
for _ in $(seq 50); do [ -s "$work/out.mzt" ] && break; sleep 0.1; done
cmp "$work/out.mzt" "$fixtures/easy.mzt" || fail "the saved step file differs from the expected one"
echo "PASS"

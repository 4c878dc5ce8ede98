#!/usr/bin/env bash
# The analysis through the real window: open a puzzle that plain elimination
# cannot finish, press 進 until 「手詰りです。」, ask for a hint with its
# shortcut (the hint window and the marks show), apply it, see 進 go on, and
# save the step file and open it again.
#
#   analysis_test.sh MASUME PROBE FIXTURES
set -euo pipefail
MASUME=$1 PROBE=$2 fixtures=$3
. "$(dirname "$0")/xsession.sh"
cp "$fixtures/stalls.mzd" "$work/stalls.mzd"
start_masume
main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)

through_dialog "$main" "alt+f o" "$T_OPEN_PROBLEM" "$work/stalls.mzd"
sleep 0.3

# 進 until the stall message (a box titled "Masume") appears.
presses=0
for _ in $(seq 30); do
  xdotool mousemove $(button 2 5) click 1
  presses=$((presses + 1))
  sleep 0.3
  if xdotool search --onlyvisible --name '^Masume$' >/dev/null 2>&1; then break; fi
done
xdotool search --onlyvisible --name '^Masume$' >/dev/null 2>&1 || fail "no stall"
xdotool key Return
wait_window 'Masume' gone
stall=$((presses - 1))
echo "stalled at step $stall"

xdotool windowfocus --sync "$main" key ctrl+h
wait_window "$T_HINT.*"
sleep 0.3
shot
marked=$("$PROBE" count "$work/shot.png" "$ox" "$oy" 504 460 fffacd)
placed=$("$PROBE" count "$work/shot.png" "$ox" "$oy" 504 460 2d2d2d)  # kMarkPlace, charcoal
echo "hint: $marked marked pixels, $placed pixels of the digit to place"
[ "$marked" -gt 100 ] && [ "$placed" -gt 10 ] || fail "the hint is not shown on the board"

xdotool windowfocus --sync "$main" key ctrl+shift+h
sleep 0.3
xdotool mousemove $(button 2 5) click 1
sleep 0.5
if xdotool search --onlyvisible --name '^Masume$' >/dev/null 2>&1; then fail "進 did not go on"; fi

through_dialog "$main" "alt+t s" "$T_SAVE_STEPS" "$work/out.mzt"
for _ in $(seq 50); do [ -s "$work/out.mzt" ] && break; sleep 0.1; done
header=$(head -1 "$work/out.mzt" | tr -d '\r')
echo "saved: header $header"
[ "$header" = "B,$((stall + 2))" ] || fail "expected B,$((stall + 2))"
# The applied step: the hidden single 1 in row 3, column 9, as a solved digit.
row3=$(sed -n "$((2 + 10 * (stall + 1) + 4))p" "$work/out.mzt" | tr -d '\r')
echo "applied step, row 3: $row3"
[ "${row3##*,-1,}" = "" ] || fail "the applied step does not hold the solved 1 at row 3, column 9"

through_dialog "$main" "alt+t o" "$T_OPEN_STEPS" "$work/out.mzt"
sleep 0.5
if xdotool search --onlyvisible --name '^Masume$' >/dev/null 2>&1; then fail "the saved step file was refused"; fi
kill -0 "$app" || fail "the program ended"
echo "PASS"

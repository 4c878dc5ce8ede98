#!/usr/bin/env bash
# The real program in a real X server with real mouse events: drag a digit
# from the palette to a cell, confirm with 初期化, press 進 with the left
# button, and look at the screen's pixels after each.
#
#   window_test.sh MASUME PROBE
set -euo pipefail
MASUME=$1 PROBE=$2
. "$(dirname "$0")/xsession.sh"
start_masume

# Drag the 5 of the palette (spaced: box from y 180 to 209) onto cell (3, 4).
xdotool mousemove $((ox + 25)) $((oy + 195)) mousedown 1
xdotool mousemove $(($(x0 3) + 25)) $(($(y0 4) + 25))
xdotool mousemove $(($(x0 3) + 26)) $(($(y0 4) + 25)) mouseup 1
sleep 0.3
shot
blue=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 0000ff)
red=$(count $(x0 3) $(y0 4) 50 50 ff0000)
echo "placed 5: $blue blue pixels, frame $red red pixels"
[ "$blue" -gt 20 ] || fail "no placed digit in PickColor"
[ "$red" -gt 150 ] || fail "no red frame around the edited cell"

# 初期化 is the third button of row 1, 進 the sixth of row 2.
xdotool mousemove $(button 1 2) click 1
sleep 0.3
shot
green=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 008000)
blue=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 0000ff)
echo "confirmed: $green green, $blue blue pixels"
[ "$green" -gt 20 ] && [ "$blue" -eq 0 ] || fail "the digit did not become a given"

xdotool mousemove $(button 2 5) click 1
sleep 0.5
shot
cands=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 46 46 000000)
given=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 008000)
echo "stepped: $cands candidate pixels in cell (1, 1), given still $given"
[ "$cands" -gt 20 ] || fail "no candidates after 進"
[ "$given" -gt 20 ] || fail "the given digit is gone"

kill -0 "$app" || fail "the program ended"
echo "PASS"

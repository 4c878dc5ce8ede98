#!/usr/bin/env bash
# Keyboard entry in the real window with real keys: click the top-left cell,
# which gives the board the focus and frames the cell, type a puzzle with
# the arrow and digit keys, confirm with 初期化, step with 進, and strike a
# candidate of a clicked cell with Shift and a digit.
#
#   keyboard_test.sh MASUME PROBE
set -euo pipefail
MASUME=$1 PROBE=$2
. "$(dirname "$0")/xsession.sh"
start_masume
puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"

# A click on a cell gives the board the focus and frames the cell.
xdotool mousemove $(($(x0 1) + 25)) $(($(y0 1) + 25)) click 1
sleep 0.2
keys=()
for row in $(seq 0 8); do
  for col in $(seq 0 8); do
    ch=${puzzle:$((row * 9 + col)):1}
    [ "$ch" != . ] && keys+=("$ch")
    [ "$col" -lt 8 ] && keys+=(Right)
  done
  if [ "$row" -lt 8 ]; then
    keys+=(Down)
    for _ in $(seq 8); do keys+=(Left); done
  fi
done
xdotool key --delay 15 "${keys[@]}"
sleep 0.3
shot
placed=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 46 46 0000ff)
last=$(count $(($(x0 9) + 2)) $(($(y0 9) + 2)) 46 46 0000ff)
echo "typed: $placed blue pixels in cell (1, 1), $last in cell (9, 9)"
[ "$placed" -gt 20 ] && [ "$last" -gt 20 ] || fail "the typed digits are not on the board"

xdotool mousemove $(button 1 2) click 1   # 初期化
sleep 0.3
xdotool mousemove $(button 2 5) click 1   # 進
sleep 0.5
shot
green=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 46 46 008000)
cands=$(count $(($(x0 3) + 2)) $(($(y0 1) + 2)) 46 46 000000)
red=$(count $(($(x0 3) + 2)) $(($(y0 1) + 2)) 46 46 ff0000)
echo "confirmed and stepped: $green given pixels in (1, 1), $cands candidate pixels and $red pair pixels in (3, 1)"
[ "$green" -gt 20 ] && [ "$cands" -gt 10 ] && [ "$red" -eq 0 ] || fail "no given or no three candidates after 進"

# Cell (3, 1) holds 1, 2 and 4; Shift+2 strikes the 2, leaving the pair 1 4 in red.
xdotool mousemove $(($(x0 3) + 25)) $(($(y0 1) + 25)) click 1
xdotool key --delay 30 shift+2
sleep 0.3
shot
pair=$(count $(($(x0 3) + 2)) $(($(y0 1) + 2)) 46 46 ff0000)
echo "struck: $pair pair pixels in (3, 1)"
[ "$pair" -gt 10 ] || fail "Shift+2 did not strike the candidate"
kill -0 "$app" || fail "the program ended"
echo "PASS"

#!/usr/bin/env bash
# The real program in a real X server with real mouse events: drag a digit
# from the palette to a cell, confirm with 初期化, press 進 with the left
# button, and look at the screen's pixels after each.
#
#   window_test.sh MASUME PROBE
set -euo pipefail
masume=$1 probe=$2
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")

cd "$work"
"$masume" >"$work/app.log" 2>&1 &
app=$!

shot() { import -window root "$work/shot.png"; }
count() { "$probe" count "$work/shot.png" "$@"; }
fail() { echo "FAIL: $*"; cp "$work/shot.png" /tmp/masume-e2e-failure.png 2>/dev/null || true; exit 1; }

# Wait for the first drawn board.
origin=none
for _ in $(seq 100); do
  sleep 0.1
  shot
  origin=$("$probe" origin "$work/shot.png")
  [ "$origin" != none ] && break
done
[ "$origin" != none ] || fail "no board on the screen"
read -r ox oy <<<"$origin"
echo "board image at $ox,$oy"

# Cell (col, row) of the large layout: left x0, top y0 on the screen.
x0() { echo $((ox + 52 + 50 * ($1 - 1))); }
y0() { echo $((oy + 6 + 50 * ($1 - 1))); }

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

# The bar lies right above the board image: 初期化 is the third button of row 1,
# 進 the sixth of row 2 (71 pixels wide, 2 apart).
bar=$((oy - 76))
xdotool mousemove $((ox + 2 + 2 * 73 + 35)) $((bar + 19)) click 1
sleep 0.3
shot
green=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 008000)
blue=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 0000ff)
echo "confirmed: $green green, $blue blue pixels"
[ "$green" -gt 20 ] && [ "$blue" -eq 0 ] || fail "the digit did not become a given"

xdotool mousemove $((ox + 2 + 5 * 73 + 35)) $((bar + 40 + 19)) click 1
sleep 0.5
shot
cands=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 46 46 000000)
given=$(count $(($(x0 3) + 2)) $(($(y0 4) + 2)) 46 46 008000)
echo "stepped: $cands candidate pixels in cell (1, 1), given still $given"
[ "$cands" -gt 20 ] || fail "no candidates after 進"
[ "$given" -gt 20 ] || fail "the given digit is gone"

kill -0 "$app" || fail "the program ended"
echo "PASS"

#!/usr/bin/env bash
# A practice puzzle through the real window: 「新しい問題」 with the keyboard,
# 「練習する手筋」 set to the X-Wing and a seed typed in; the board then holds
# exactly the puzzle that masume-analyze makes for the same technique and
# seed, whose solve needs the X-Wing and nothing harder.
#
#   practice_test.sh MASUME PROBE ANALYZE
set -euo pipefail
MASUME=$1 PROBE=$2 ANALYZE=$3
. "$(dirname "$0")/xsession.sh"
if [ "${MASUME_LANGUAGE:-ja}" = en ]; then T_NEW_PUZZLE='New Puzzle'; else T_NEW_PUZZLE='新しい問題'; fi

made=$("$ANALYZE" --generate 1 --technique X-Wing --seed 4321)
grep -q '"hardest": "X-Wing"' <<<"$made" || fail "masume-analyze made no X-Wing puzzle: $made"
puzzle=$(sed 's/.*"puzzle": "\([.1-9]*\)".*/\1/' <<<"$made")

start_masume
main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)
xdotool windowfocus --sync "$main" key ctrl+n
wait_window "$T_NEW_PUZZLE"
sleep 0.2
# Alt+T: the technique list; X finds the first X technique, the X-Wing.
xdotool key alt+t X
xdotool key alt+e type 4321
xdotool key Return
wait_window "$T_NEW_PUZZLE" gone
for _ in $(seq 100); do
  shot
  [ "$(count $ox $oy 504 460 008000)" -gt 0 ] && break
  sleep 0.1
done
sleep 0.3
shot
for i in $(seq 0 80); do
  col=$((i % 9 + 1)) row=$((i / 9 + 1))
  green=$(count $(($(x0 $col) + 2)) $(($(y0 $row) + 2)) 46 46 008000)
  if [ "${puzzle:$i:1}" = . ]; then
    [ "$green" -eq 0 ] || fail "cell ($col, $row) holds a given the puzzle has not"
  else
    [ "$green" -gt 20 ] || fail "cell ($col, $row) lacks the given ${puzzle:$i:1}"
  fi
done
echo "the window made the X-Wing puzzle of seed 4321: $puzzle"
kill -0 "$app" || fail "the program ended"
echo "PASS"

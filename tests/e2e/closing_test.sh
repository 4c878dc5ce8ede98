#!/usr/bin/env bash
# Closing the real program while the analysis runs on its thread: a new
# puzzle of the hardest level, or a booklet of a hundred of them, is being
# made (jobs that report their progress) when 「終了」 is clicked.  The
# program must end at once and cleanly, its job stopped and its thread
# joined before anything the job uses is gone (a sanitizer build reports
# any use of freed memory and fails the exit).
#
#   closing_test.sh MASUME PROBE
set -euo pipefail
MASUME=$1 PROBE=$2
. "$(dirname "$0")/xsession.sh"
if [ "${MASUME_LANGUAGE:-ja}" = en ]; then
  T_NEW_PUZZLE='New Puzzle' T_BOOKLET='Print Booklet'
else
  T_NEW_PUZZLE='新しい問題' T_BOOKLET='問題集を印刷'
fi

# Starts the making of a new puzzle of level 6.
new_puzzle() {
  xdotool windowfocus --sync "$main" key ctrl+n
  wait_window "$T_NEW_PUZZLE"
  sleep 0.2
  xdotool key End Return  # level 6, 超難問
  wait_window "$T_NEW_PUZZLE" gone
}
# Starts the making of a booklet of a hundred puzzles of level 6, which
# takes seconds even in an optimised build.
booklet() {
  xdotool windowfocus --sync "$main" key alt+f b
  wait_window "$T_BOOKLET"
  sleep 0.2
  xdotool key ctrl+a type 100
  xdotool key alt+l End Return
  wait_window "$T_BOOKLET" gone
}

for round in new_puzzle booklet booklet new_puzzle; do
  start_masume
  main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)
  windows=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
  "$round"
  sleep 0.3  # into the job
  if ! kill -0 "$app" 2>/dev/null; then
    cat "$work/app.log"
    fail "the program ended before it was closed"
  fi
  shot
  givens=$(count $ox $oy 504 460 008000)
  if [ "$round" = booklet ]; then
    # Still making the puzzles: no other window yet (the print dialog
    # comes once they are made).
    [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -eq "$windows" ] ||
      fail "the booklet was made before 終了 was clicked"
  elif [ "$givens" -gt 0 ]; then
    echo "($round: the puzzle was made before 終了; the closing is checked all the same)"
  fi
  xdotool mousemove $(button 1 0) click 1  # 終了
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end within ten seconds of 終了"
  status=0
  wait "$app" || status=$?
  app=
  echo "$round: ended with status $status"
  if [ "$status" -ne 0 ] || grep -q 'Sanitizer' "$work/app.log"; then
    cat "$work/app.log"
    fail "closing while the analysis ran did not end cleanly"
  fi
done
echo "PASS"

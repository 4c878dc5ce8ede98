#!/usr/bin/env bash
# The hints as a user meets them, through the real window: the window keeps
# answering while a hard hint is sought, and a result for a step no longer
# on show, or a search stopped with Escape, shows nothing; the hint window
# follows the step on show; a record that reaches step 100 by an applied
# hint is at its limit (「進」 and the step-file save are off); and
# 「盤面から続ける」 takes the board on show as a new puzzle, which saves as a
# problem of givens with the memo kept.
#
#   hints_test.sh MASUME PROBE FIXTURES
set -euo pipefail
MASUME=$1 PROBE=$2 fixtures=$3
. "$(dirname "$0")/xsession.sh"
cp "$fixtures/stalls.mzd" "$work/stalls.mzd"
cp "$fixtures/hard_step.mzt" "$work/hard_step.mzt"
start_masume
main=$(xdotool search --onlyvisible --name "$T_MAIN" | head -1)
hint_title() { xdotool search --onlyvisible --name "^$T_HINT" getwindowname 2>/dev/null | head -1; }
wait_title() {  # a pattern the hint window's title comes to match
  for _ in $(seq 100); do
    hint_title | grep -qE "$1" && return 0
    sleep 0.1
  done
  fail "the hint window's title is '$(hint_title)', not /$1/"
}
wait_technique() {  # until the hint window's title names a technique
  for _ in $(seq 100); do
    local t
    t=$(hint_title)
    [ -n "$t" ] && ! grep -qxE "$T_HINT($T_VERDICTS)" <<<"$t" && return 0
    sleep 0.1
  done
  fail "the hint window's title is '$(hint_title)', not a technique"
}

# A step of one of the hardest known puzzles, whose hint is a nested forcing
# net: it takes a tenth of a second or more to find.
through_dialog "$main" "alt+t o" "$T_OPEN_STEPS" "$work/hard_step.mzt"
sleep 0.5
shot
lists=$(count $ox $oy 504 460 000000)
# Ctrl+H and a click on 戻 come as one burst of events, so that 戻 is
# handled while the hint is sought, however fast the machine finds it.
xdotool mousemove $(button 2 3)
xdotool windowfocus --sync "$main" key ctrl+h click 1
sleep 0.3
shot
bare=$(count $ox $oy 504 460 000000)
echo "black pixels: $lists with the lists, $bare once 戻 was clicked"
[ "$bare" -lt $((lists - 1000)) ] || fail "the window did not answer 戻 while the hint was sought"
sleep 2
if hint_title | grep -q .; then fail "a hint for a step no longer on show was shown: $(hint_title)"; fi
xdotool mousemove $(button 2 5) click 3  # 進 with the right button: replay step 1
sleep 0.3
xdotool windowfocus --sync "$main" key ctrl+h Escape
sleep 2
if hint_title | grep -q .; then fail "Escape did not stop the search: $(hint_title)"; fi

through_dialog "$main" "alt+f o" "$T_OPEN_PROBLEM" "$work/stalls.mzd"
sleep 0.3
stall=0
for _ in $(seq 30); do
  xdotool mousemove $(button 2 5) click 1
  sleep 0.3
  if xdotool search --onlyvisible --name '^Masume$' >/dev/null 2>&1; then break; fi
  stall=$((stall + 1))
done
xdotool key Return
wait_window 'Masume' gone
echo "stalled at step $stall"

# The hint window follows the step on show.
xdotool windowfocus --sync "$main" key ctrl+h
wait_technique
first=$(hint_title)
echo "hint: $first"
xdotool mousemove $(button 2 3) click 1  # 戻
wait_technique
second=$(hint_title)
echo "after 戻: $second"
[ "$second" != "$T_HINT$T_SOLVED" ] || fail "the hint window speaks of another step"
xdotool mousemove $(button 2 2) click 1  # 最初
wait_technique
echo "after 最初: $(hint_title)"

# A record of 100 steps: the stalled step repeated up to step 99, then a hint
# applied.  The step-file save acts only while 「進」 is on, so at the limit
# its dialog does not open.
xdotool mousemove $(button 2 5) click 1
through_dialog "$main" "alt+t s" "$T_SAVE_STEPS" "$work/stall.mzt"
for _ in $(seq 50); do [ -s "$work/stall.mzt" ] && break; sleep 0.1; done
awk -v RS='\r\n' -v ORS='\r\n' '
  NR == 1 { split($0, h, ","); last = h[2]; print h[1] ",99"; next }
  NR == 2 { print; next }
  { lines[++n] = $0 }
  END {
    for (i = 1; i <= n; ++i) print lines[i]
    for (k = last + 1; k <= 99; ++k) { print k; for (i = n - 8; i <= n; ++i) print lines[i] }
  }' "$work/stall.mzt" >"$work/ninety-nine.mzt"
through_dialog "$main" "alt+t o" "$T_OPEN_STEPS" "$work/ninety-nine.mzt"
sleep 0.3
if xdotool search --onlyvisible --name '^Masume$' >/dev/null 2>&1; then fail "the 99-step record was refused"; fi
xdotool windowfocus --sync "$main" key ctrl+shift+h
wait_title "$T_APPLIED"
echo "applied at step 99: $(hint_title)"
xdotool windowfocus --sync "$main" key alt+t s
sleep 1
if xdotool search --onlyvisible --name "^$T_SAVE_STEPS\$" >/dev/null 2>&1; then
  fail "the step-file save opened its dialog at step 100: 進 is still on"
fi

# 盤面から続ける: a new puzzle of the digits on show, ready to save as a
# problem with the memo kept.
xdotool windowfocus --sync "$main" key ctrl+r
sleep 0.3
through_dialog "$main" "alt+f s" "$T_SAVE_PROBLEM" "$work/continued.mzd"
for _ in $(seq 50); do [ -s "$work/continued.mzd" ] && break; sleep 0.1; done
negative=$(head -9 "$work/continued.mzd" | grep -c -- '-' || true)
mode=$(sed -n 10p "$work/continued.mzd" | tr -d '\r')
echo "continued: $negative rows with a non-given, mode $mode"
[ "$negative" = 0 ] && [ "$mode" = B ] || fail "the continued puzzle is not a problem of givens"
kill -0 "$app" || fail "the program ended"
echo "PASS"

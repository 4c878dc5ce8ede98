#!/usr/bin/env bash
# Makes the pictures of the README from the real program under Xvfb:
#   docs/hint.png      the first hint of a puzzle just opened (step 0, no
#                      candidate lists on show yet): a pointing pair, with
#                      the candidates it speaks of shown for it, and its
#                      window beside the main window
#   docs/hint_en.png   the same in the English window
#   docs/x_board.png   an X puzzle with its diagonals tinted and the framed
#                      cell's digit highlighted across the board
#   docs/why.png       「なぜ？」 asked of a candidate by a right click: the
#                      step that removes it, the candidate ringed
#   docs/path.png      the 「解答手順」 window of a qqwing expert puzzle, a
#                      step of its hard part chosen and shown on the board
#   docs/practice.png  the 「新しい問題」 dialog set to practise the X-Wing
#
#   docs/make_screenshots.sh BUILD     (after ./masume.sh run or test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
MASUME=$build/app/Masume PROBE=$build/tests/e2e/e2e_probe
. "$root/tests/e2e/xsession.sh"

# A step file whose last step is the position before step $3 of the logical
# solve of puzzle $1 (mode $2): givens as step 0, the position as step 1.
position_file() {
  echo "$1" | "$build/app/cli/masume-analyze" --mode "$2" --steps |
    python3 -c '
import json, sys
o = json.loads(sys.stdin.readline()); upto = int(sys.argv[1]); x = sys.argv[2] == "X"
puz = o["puzzle"]
def peers(i):
    r, c = divmod(i, 9); out = {r * 9 + k for k in range(9)} | {k * 9 + c for k in range(9)}
    out |= {(3 * (r // 3) + a) * 9 + 3 * (c // 3) + b for a in range(3) for b in range(3)}
    if x and r == c: out |= {k * 9 + k for k in range(9)}
    if x and r + c == 8: out |= {k * 9 + 8 - k for k in range(9)}
    return out - {i}
digits = [0 if ch == "." else int(ch) for ch in puz]
given = [d != 0 for d in digits]
cand = [set() if digits[i] else set(range(1, 10)) - {digits[p] for p in peers(i)} for i in range(81)]
for st in o["trace"][:upto]:
    for m in st.get("remove", []): cand[(m["r"] - 1) * 9 + m["c"] - 1].discard(m["d"])
    for m in st.get("place", []):
        i = (m["r"] - 1) * 9 + m["c"] - 1; digits[i] = m["d"]; cand[i] = set()
        for p in peers(i): cand[p].discard(m["d"])
def text(i, step):
    if given[i]: return str(digits[i])
    if step == 0: return "0"
    if digits[i]: return "-%d" % digits[i]
    return "".join(map(str, sorted(cand[i])))
out = ["%s,1" % sys.argv[2], "", "0"]
for r in range(9): out.append(",".join(text(r * 9 + c, 0) for c in range(9)) + ",")
out.append("1")
for r in range(9): out.append(",".join(text(r * 9 + c, 1) for c in range(9)) + ",")
sys.stdout.write("\r\n".join(out) + "\r\n")
' "$3" "$2"
}

# The main window and what stands beside it: from the left of the leftmost
# to the right of the rightmost, top to bottom of the main window.
crop_windows() {
  local left=$((ox - 8)) right=$((ox + 530)) top=$((bar - 60)) bottom=$((oy + 560))
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((X < left)) && left=$X
    ((X + WIDTH > right)) && right=$((X + WIDTH))
  done
  convert "$work/shot.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$2"
}

# A problem file of puzzle $1 (mode $2, memo $3): its givens as step 0.
problem_file() {
  python3 -c '
import sys
p, mode, memo = sys.argv[1:4]
rows = [",".join("%3s" % (0 if ch == "." else ch) for ch in p[r * 9:r * 9 + 9]) for r in range(9)]
sys.stdout.write("\r\n".join(rows + [mode, memo]) + "\r\n")
' "$1" "$2" "$3"
}

# The first hint of a puzzle just opened: a pointing pair at step 0.
problem_file "$(sed -n 4p "$root/tests/analysis/data/top1465_sample.txt")" B "top1465" >"$work/first.mzd"
start_masume "$work/first.mzd"
main=$(xdotool search --onlyvisible --name '^マスメ' | head -1)
xdotool windowfocus --sync "$main" key ctrl+h
for _ in $(seq 50); do xdotool search --onlyvisible --name '^ヒント：' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
shot
crop_windows '^ヒント：' "$root/docs/hint.png"
kill "$app"; wait "$app" 2>/dev/null || true

# The same in English, chosen as a user chooses it (View > 言語 / Language),
# which the settings keep.
mkdir -p "$XDG_CONFIG_HOME/Masume"
printf '[view]\nlanguage=en\n' >"$XDG_CONFIG_HOME/Masume/Masume.conf"
start_masume "$work/first.mzd"
main=$(xdotool search --onlyvisible --name '^Masume' | head -1)
xdotool windowfocus --sync "$main" key ctrl+h
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Hint: ' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
shot
crop_windows '^Hint: ' "$root/docs/hint_en.png"
kill "$app"; wait "$app" 2>/dev/null || true
rm "$XDG_CONFIG_HOME/Masume/Masume.conf"

# An X puzzle, one step on, its diagonals tinted and the 2s highlighted.
printf '%s\r\n' \
  '  6,  3,  0,  0,  0,  1,  0,  0,  0' '  0,  0,  0,  0,  0,  0,  0,  0,  0' \
  '  7,  0,  0,  9,  0,  8,  0,  0,  5' '  0,  9,  4,  7,  2,  0,  0,  0,  1' \
  '  0,  0,  0,  8,  0,  0,  0,  0,  0' '  0,  2,  0,  4,  0,  9,  0,  0,  0' \
  '  0,  4,  6,  0,  0,  0,  0,  0,  0' '  9,  7,  0,  0,  0,  0,  0,  0,  0' \
  '  0,  0,  0,  5,  0,  6,  0,  0,  0' 'X' 'X sudoku' >"$work/x.mzd"
start_masume "$work/x.mzd"
main=$(xdotool search --onlyvisible --name '^マスメ' | head -1)
xdotool mousemove $(button 2 5) click 1   # 進
sleep 0.3
xdotool windowfocus --sync "$main" key alt+v s   # 同じ数字を強調
xdotool mousemove $(($(x0 5) + 25)) $(($(y0 4) + 25)) click 1   # the frame to row 4, column 5: a 2
sleep 0.5
shot
crop_windows '^no such window$' "$root/docs/x_board.png"
kill "$app"; wait "$app" 2>/dev/null || true

# 「なぜ？」: a right click on cell (7, 6), one step on; the first of its
# candidates asked about.
problem_file "$(sed -n 59p "$root/tests/analysis/data/qqwing_expert.txt")" B "qqwing expert" >"$work/why.mzd"
start_masume "$work/why.mzd"
main=$(xdotool search --onlyvisible --name '^マスメ' | head -1)
xdotool mousemove $(button 2 5) click 1   # 進: the lists on show
sleep 0.3
xdotool mousemove $(($(x0 7) + 25)) $(($(y0 6) + 25)) click 3
sleep 0.5
xdotool key Down Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^ヒント：' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
shot
crop_windows '^ヒント：' "$root/docs/why.png"

# 「解答手順」 of the same puzzle, a step of its hard part chosen.
xdotool windowfocus --sync "$main" key Escape ctrl+l
for _ in $(seq 100); do xdotool search --onlyvisible --name '^解答手順' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
path=$(xdotool search --onlyvisible --name '^解答手順' | head -1)
xdotool windowfocus --sync "$path" key Down Down Down Down Down Down Down Down Down Down Down Down
sleep 0.5
shot
crop_windows '^解答手順' "$root/docs/path.png"
kill "$app"; wait "$app" 2>/dev/null || true

# The new puzzle dialog, set to practise the X-Wing.
start_masume
main=$(xdotool search --onlyvisible --name '^マスメ' | head -1)
xdotool windowfocus --sync "$main" key ctrl+n
for _ in $(seq 50); do xdotool search --onlyvisible --name '^新しい問題' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.3
xdotool key alt+t X
sleep 0.3
shot
crop_windows '^新しい問題' "$root/docs/practice.png"
xdotool key Escape
echo "written: docs/hint.png docs/hint_en.png docs/x_board.png docs/why.png docs/path.png docs/practice.png"

# Shared by the end-to-end tests: a display of our own, the program started
# in a working folder, screenshots and the board's place on the screen.
# Source it with MASUME and PROBE set; it sets work, ox, oy and bar.

work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")

export XDG_CONFIG_HOME="$work/config"  # the program keeps its options there, not in the user's

# The language the program runs in (MASUME_LANGUAGE=en: English, chosen as
# a user chooses it, in the settings), and the window titles the tests look
# for in that language.
if [ "${MASUME_LANGUAGE:-ja}" = en ]; then
  mkdir -p "$XDG_CONFIG_HOME/Masume"
  printf '[view]\nlanguage=en\n' >"$XDG_CONFIG_HOME/Masume/Masume.conf"
  T_MAIN='^Masume \(Sudoku\)'
  T_OPEN_PROBLEM='Open a problem file'
  T_SAVE_PROBLEM='Save a problem file'
  T_OPEN_STEPS='Open a step file'
  T_SAVE_STEPS='Save a step file'
  T_HINT='Hint: '
  T_SOLVED='Solved'
  T_APPLIED='Applied'
  # The hint window's titles that name no technique.
  T_VERDICTS='Solved|No next step found|The board has a mistake|No solution|Several solutions|The board has changed|Cannot apply'
else
  T_MAIN='^マスメ'
  T_OPEN_PROBLEM='Dataを読み込みます。'
  T_SAVE_PROBLEM='Dataを保存します。'
  T_OPEN_STEPS='手順Dataを読み込みます。'
  T_SAVE_STEPS='手順Dataを保存します。'
  T_HINT='ヒント：'
  T_SOLVED='解けています'
  T_APPLIED='適用しました'
  T_VERDICTS='解けています|次の一手が見つかりません|盤に誤りがあります|解がありません|解が複数あります|盤面が変わりました|適用できません'
fi
shot() { import -window root "$work/shot.png"; }
count() { "$PROBE" count "$work/shot.png" "$@"; }
fail() { echo "FAIL: $*"; cp "$work/shot.png" /tmp/masume-e2e-failure.png 2>/dev/null || true; exit 1; }

start_masume() {  # [FILE]: the program started with a file to open
  (cd "$work" && exec "$MASUME" "$@" >"$work/app.log" 2>&1) &
  app=$!
  local origin=none
  for _ in $(seq 100); do
    sleep 0.1
    shot
    origin=$("$PROBE" origin "$work/shot.png")
    [ "$origin" != none ] && break
  done
  [ "$origin" != none ] || fail "no board on the screen"
  read -r ox oy <<<"$origin"
  bar=$((oy - 76))  # the button bar lies right above the board image
  echo "board image at $ox,$oy"
}

# Cell (col, row) of the large layout: left and top edges on the screen.
x0() { echo $((ox + 52 + 50 * ($1 - 1))); }
y0() { echo $((oy + 6 + 50 * ($1 - 1))); }
# Button k (0-based) of row 1 or 2 of the bar: its centre.
button() { echo $((ox + 2 + $2 * 73 + 35)) $((bar + ($1 == 1 ? 19 : 59))); }

# Waits until a window with this exact title is shown (or gone, with "gone").
wait_window() {
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
      [ "${2:-}" = gone ] || return 0
    else
      [ "${2:-}" = gone ] && return 0
    fi
    sleep 0.1
  done
  fail "window '$1' ${2:-not shown}"
}

# Opens a file dialog from the main window with its menu keys (alt+f o,
# alt+t s, ...), types the path into it and accepts it:
#   through_dialog WINDOW KEYS TITLE PATH
through_dialog() {
  xdotool windowfocus --sync "$1" key $2
  wait_window "$3"
  sleep 0.3
  xdotool type --delay 20 "$4"
  xdotool key Return
  wait_window "$3" gone
}

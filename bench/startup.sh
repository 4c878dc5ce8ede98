#!/usr/bin/env bash
# Start-up under Xvfb: the time from process start to the first painted
# window and to the first drawn board, and the peak memory, of Masume against
# an empty Qt window measured the same way in the same run.  Each program ends
# by itself once it has painted.  The board is drawn by the start-up tick of
# the window's timer, 100 ms after the window is created.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")

measure() {  # program [arg] -> "median_us peak_kB"
  local times=() peak=0
  "$@" 2>/dev/null || true  # warm the caches once
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" 2>"$work/err" || true
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
    peak=$(awk '/^peak/ {print $2}' "$work/err")
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$median $peak"
}

read -r empty_us empty_kb < <(measure "$build/bench/empty_window")
read -r window_us window_kb < <(measure "$build/bench/masume_startup_probe" window)
read -r board_us board_kb < <(measure "$build/bench/masume_startup_probe")
awk -v e="$empty_us" -v w="$window_us" -v b="$board_us" -v ek="$empty_kb" -v wk="$window_kb" \
    -v bk="$board_kb" -v n="$runs" 'BEGIN {
  printf "median of %d runs, from process start            time    ratio   peak memory  ratio\n", n
  printf "empty Qt window, first paint              %7.1f ms           %6d kB\n", e / 1000, ek
  printf "Masume, first paint (grey board)          %7.1f ms  %5.2f    %6d kB  %5.2f\n", w / 1000, w / e, wk, wk / ek
  printf "Masume, first drawn board (start-up tick) %7.1f ms  %5.2f    %6d kB  %5.2f\n", b / 1000, b / e, bk, bk / ek
}'

#!/usr/bin/env bash
# `Masume FILE`, as a file manager starts it for a double-clicked file: the
# problem file is on show once the window is up.
#
#   start_file_test.sh MASUME PROBE FIXTURES
set -euo pipefail
MASUME=$1 PROBE=$2 fixtures=$3
. "$(dirname "$0")/xsession.sh"
cp "$fixtures/easy.mzd" "$work/easy file.mzd"
start_masume "$work/easy file.mzd"
for _ in $(seq 30); do
  shot
  green=$(count $(($(x0 1) + 2)) $(($(y0 1) + 2)) 46 46 008000)
  [ "$green" -gt 20 ] && break
  sleep 0.1
done
echo "started with a file: $green given pixels in cell (1, 1)"
[ "$green" -gt 20 ] || fail "the file named on the command line is not on show"
echo "PASS"

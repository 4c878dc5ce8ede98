#!/bin/sh
# cmake --install puts the program, the analyser, the desktop entry (which
# passes a file, %f, and declares the two file kinds) and the shared-mime-info
# description in place, so that a file manager opens .mzd and .mzt files
# with the program.
#
#   install_test.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }
for f in bin/Masume bin/masume-analyze share/applications/masume.desktop share/mime/packages/masume.xml \
         share/icons/hicolor/64x64/apps/masume.png; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
desktop=$prefix/share/applications/masume.desktop
grep -qx 'Exec=Masume %f' "$desktop" || fail "the desktop entry passes no file"
grep -q '^MimeType=.*application/x-masume-problem;' "$desktop" || fail "no problem-file type in the entry"
grep -q '^MimeType=.*application/x-masume-steps;' "$desktop" || fail "no step-file type in the entry"
xml=$prefix/share/mime/packages/masume.xml
grep -q 'glob pattern="\*.mzd"' "$xml" || fail "no *.mzd glob"
grep -q 'glob pattern="\*.mzt"' "$xml" || fail "no *.mzt glob"
if command -v update-mime-database >/dev/null; then
  grep -q '^application/x-masume-problem:\*\.mzd$' "$prefix/share/mime/globs" ||
    fail "the mime database was not brought up to date"
fi
echo PASS

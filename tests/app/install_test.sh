#!/bin/sh
# cmake --install puts the program, the analyser, the desktop entry (which
# names the installed program by its full path, passes a file, %f, and
# declares the file kinds) and the shared-mime-info description in place,
# so that a file manager opens .mzd, .mzt and .sdk files with the program,
# whether or not the prefix's bin folder is on PATH.
#
#   install_test.sh BUILD_DIR
set -eu
build=$1
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$top/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/Masume bin/masume-analyze share/applications/masume.desktop share/mime/packages/masume.xml \
         share/icons/hicolor/64x64/apps/masume.png share/man/man6/Masume.6.gz share/man/man1/masume-analyze.1.gz \
         share/metainfo/io.github.masume.Masume.metainfo.xml share/doc/masume/copyright; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
# The package's registrations with doc-base and lintian are its own.
[ ! -e "$prefix/share/doc-base" ] && [ ! -e "$prefix/share/lintian" ] || fail "the package's own files installed"
desktop=$prefix/share/applications/masume.desktop
grep -qx "Exec=$prefix/bin/Masume %f" "$desktop" || fail "the desktop entry does not start $prefix/bin/Masume with a file"
! grep -q '@' "$desktop" || fail "a placeholder is left in the entry"
grep -q '^MimeType=.*application/x-masume-problem;' "$desktop" || fail "no problem-file type in the entry"
grep -q '^MimeType=.*application/x-masume-steps;' "$desktop" || fail "no step-file type in the entry"
grep -q '^MimeType=.*text/x-sudoku-sdk;' "$desktop" || fail "no .sdk type in the entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the entry is not valid"
fi
xml=$prefix/share/mime/packages/masume.xml
grep -q 'glob pattern="\*.mzd"' "$xml" || fail "no *.mzd glob"
grep -q 'glob pattern="\*.mzt"' "$xml" || fail "no *.mzt glob"
# .sdk: a type of its own, text underneath, so that editors still offer
# themselves; .ss stays Scheme's.
sed -n '/<mime-type type="text\/x-sudoku-sdk">/,/<\/mime-type>/p' "$xml" > "$top/sdk"
grep -q 'glob pattern="\*.sdk"' "$top/sdk" || fail "no *.sdk glob in the .sdk type"
grep -q 'sub-class-of type="text/plain"' "$top/sdk" || fail "the .sdk type is no kind of text"
! grep -q '\*\.ss"' "$xml" || fail "*.ss claimed"
if command -v update-mime-database >/dev/null; then
  grep -q '^application/x-masume-problem:\*\.mzd$' "$prefix/share/mime/globs" ||
    fail "the mime database was not brought up to date"
  grep -q '^text/x-sudoku-sdk:\*\.sdk$' "$prefix/share/mime/globs" || fail "the mime database has no .sdk"
fi

# A prefix with a blank: the program's path in quotes, as desktop entries
# quote an argument with a blank.
spaced="$top/with space"
cmake --install "$build" --prefix "$spaced" >/dev/null
grep -qx "Exec=\"$spaced/bin/Masume\" %f" "$spaced/share/applications/masume.desktop" ||
  fail "a path with a blank is not quoted: $(grep '^Exec=' "$spaced/share/applications/masume.desktop")"
echo PASS

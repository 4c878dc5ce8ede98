#!/usr/bin/env bash
# Builds the Debian package from the build as it is (cpack, into a folder of
# the test's own under the build tree) and checks what dpkg and a desktop
# will find in it: the files under /usr and nothing staged by mistake (the
# staging folder's path, or the MIME and desktop caches that dpkg's triggers
# make on the installing machine), the control fields, the desktop entry
# naming /usr/bin/Masume, the AppStream metadata agreeing with the desktop
# entry, the MIME description and the programs, the changelog's version,
# and lintian's and appstreamcli's verdicts.
#
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d "$build/package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The install's own update-mime-database and update-desktop-database must
# not run while packaging: they would bring this machine's databases (not
# the package's) up to date. Stand-ins on PATH note any call.
mkdir "$work/bin"
for tool in update-mime-database update-desktop-database; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$work/called" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
PATH="$work/bin:$PATH" cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
[ ! -e "$work/called" ] || fail "packaging ran: $(cat "$work/called")"
arch=$(dpkg --print-architecture)
deb=$work/masume_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(cd "$work" && ls ./*.deb 2>/dev/null)"

# The files.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/list"
for f in /usr/bin/Masume /usr/bin/masume-analyze \
         /usr/share/applications/masume.desktop \
         /usr/share/icons/hicolor/64x64/apps/masume.png \
         /usr/share/mime/packages/masume.xml \
         /usr/share/metainfo/io.github.masume.Masume.metainfo.xml \
         /usr/share/man/man6/Masume.6.gz /usr/share/man/man1/masume-analyze.1.gz \
         /usr/share/doc/masume/copyright /usr/share/doc/masume/changelog.gz \
         /usr/share/doc/masume/masume.html /usr/share/doc/masume/masume_en.html \
         /usr/share/doc-base/masume; do
  grep -qx "$f" "$work/list" || fail "$f is not in the package"
done
outside=$(grep -v -e '^/usr/' -e '^/$' "$work/list" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
! grep -q -e '_CPack_Packages' -e '^/usr/local/' "$work/list" || fail "staging or /usr/local paths in the package"
# The caches that dpkg's triggers make on the installing machine.
caches=$(grep -E '^/usr/share/mime/[^/]+$|^/usr/share/mime/(application|text)/|mimeinfo\.cache$|icon-theme\.cache$' "$work/list" || true)
[ -z "$caches" ] || fail "caches made at packaging time: $caches"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = masume ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = misc ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
names() { field "$1" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//'; }
for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libstdc++6 libc6 qt6-qpa-plugins fonts-ipafont-gothic; do
  names Depends | grep -qxF "$p" || fail "Depends does not name $p: $(field Depends)"
done
names Recommends | grep -qxF qt6-translations-l10n || fail "Recommends is '$(field Recommends)'"

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
root=$work/root

# The desktop entry starts the installed program.
desktop=$root/usr/share/applications/masume.desktop
grep -qx 'Exec=/usr/bin/Masume %f' "$desktop" || fail "the desktop entry's command: $(grep '^Exec=' "$desktop")"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
else
  echo "SKIP: desktop-file-validate is not installed (package desktop-file-utils)"
fi

# Gzipped as Debian wants it: -9 and -n (no name, no time stamp).
for f in usr/share/man/man6/Masume.6.gz usr/share/man/man1/masume-analyze.1.gz usr/share/doc/masume/changelog.gz; do
  gzip -t "$root/$f" || fail "$f is no gzip file"
  # The header: flags (no name), time stamp (none), and 02, "slowest".
  [ "$(od -An -tx1 -j3 -N6 "$root/$f" | tr -d ' ')" = 000000000002 ] || fail "$f is not gzip -9n"
done
zcat "$root/usr/share/doc/masume/changelog.gz" | head -1 | grep -q "^masume ($version) " ||
  fail "the changelog's latest entry is not $version (packaging/changelog): $(zcat "$root/usr/share/doc/masume/changelog.gz" | head -1)"
head -1 "$root/usr/share/doc/masume/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"

# The AppStream metadata: valid, its latest release the project's version,
# and naming what the package holds.
metainfo=$root/usr/share/metainfo/io.github.masume.Masume.metainfo.xml
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed (package appstream)"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli does not accept the metainfo"
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" ||
  fail "the metainfo's latest release is not $version: $(grep -m1 '<release ' "$metainfo")"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', which the package lacks"
sorted() { sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$2" | sort; }
diff <(sorted binary "$metainfo") <(ls "$root/usr/bin" | sort) >/dev/null ||
  fail "the metainfo provides binaries '$(sorted binary "$metainfo" | xargs)', the package has '$(ls "$root/usr/bin" | xargs)'"
diff <(sorted mediatype "$metainfo") <(grep -o '<mime-type type="[^"]*"' "$root/usr/share/mime/packages/masume.xml" |
  cut -d'"' -f2 | sort) >/dev/null || fail "the metainfo's media types are not those of masume-mime.xml"
for type in $(sorted mediatype "$metainfo"); do
  grep -q "^MimeType=\(.*;\)\?$type;" "$desktop" || fail "the desktop entry does not declare $type"
done

# Every program has its manual page.
for b in "$root"/usr/bin/*; do
  name=$(basename "$b")
  ls "$root"/usr/share/man/man[16]/"$name".[16].gz >/dev/null 2>&1 || fail "no manual page for $name"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || {
    cat "$work/lintian"
    fail "lintian reports errors"
  }
  grep -v 'running with root privileges' "$work/lintian" || true
else
  echo "SKIP: lintian is not installed (package lintian); its verdict is not checked"
fi
echo PASS

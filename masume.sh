#!/usr/bin/env bash
# Set up a Debian 12 machine for Masume, then build and start it, or run
# every test.
#
#   ./masume.sh run    install what is missing, build, start the program
#   ./masume.sh test   install what is missing, build, run every test
#                      (a normal build, then one with AddressSanitizer and
#                      UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
  xvfb xauth x11-utils xdotool imagemagick
  qqwing libqqwing-dev poppler-utils clang-format parallel
  dpkg-dev lintian appstream desktop-file-utils man-db
)

setup() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir"
}

case "${1:-}" in
  run)
    setup
    build build
    exec build/app/Masume "${@:2}"
    ;;
  test)
    setup
    build build
    ctest --test-dir build --output-on-failure -j2
    build build-sanitize -DMASUME_SANITIZE=ON -DMASUME_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    ctest --test-dir build-sanitize --output-on-failure -j2
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Set up a Debian 12 machine for Masume, then build and start it, or run
# every test.
#
#   ./masume.sh run    install what is missing, build, start the program
#   ./masume.sh test   install what is missing, build, run every test
#                      (a normal build, then one with AddressSanitizer and
#                      UndefinedBehaviorSanitizer, then the code that runs on
#                      threads with ThreadSanitizer)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
  xvfb xauth x11-utils xdotool imagemagick
  qqwing libqqwing-dev poppler-utils clang-format parallel python3-html5lib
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

build() {  # build DIR [cmake options...] [-- targets...]
  local dir=$1 options=() targets=(); shift
  while (($#)) && [ "$1" != -- ]; do options+=("$1"); shift; done
  (($#)) && shift && targets=(--target "$@")
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
  cmake --build "$dir" "${targets[@]}"
}

# What runs on threads: the analysis runner and the generation behind the
# window, and masume-analyze's --jobs; the tests that drive them.
THREAD_TARGETS=(app_tests analysis_tests masume-analyze)
THREAD_TESTS='^(AnalysisRunner|GenerateCommands|AnalysisCommands|SideWindows)[A-Za-z]*[.]|^RunInOrder[.]|^masume_analyze_'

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
    build build-tsan -DMASUME_SANITIZE_THREAD=ON -DMASUME_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -- "${THREAD_TARGETS[@]}"
    TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
      ctest --test-dir build-tsan --output-on-failure -j2 -R "$THREAD_TESTS"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

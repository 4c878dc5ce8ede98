#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format (with the
# project's .clang-format) would write it, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find engine files analysis words view app tests bench -name '*.cpp' -o -name '*.h' | sort)
if ! out=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  echo "Not formatted (run: clang-format -i FILE):"
  grep -oE '^[^:]+\.(cpp|h):' <<<"$out" | sort -u | sed 's/:$//; s/^/  /'
  exit 1
fi
echo "${#sources[@]} files formatted"

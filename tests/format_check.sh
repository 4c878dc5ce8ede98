#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format (with the
# project's .clang-format) would write it, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find engine files analysis view app tests bench -name '*.cpp' -o -name '*.h' | sort)
bad=()
for f in "${sources[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]})); then
  echo "Not formatted (run: clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "${#sources[@]} files formatted"

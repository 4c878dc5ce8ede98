#!/usr/bin/env bash
# Fails when a file of the repository names another file by an absolute path
# of the machine it was made on (a folder above the checkout, or a home
# folder): files name each other by paths relative to the repository, such
# as ../shared/data/top1465.txt, so that they hold in any clone.
set -euo pipefail
cd "$(dirname "$0")/.."
above=$(dirname "$(pwd -P)")
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files)
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi
look() { printf '%s\0' "${files[@]}" | xargs -0 grep -I -n "$@" 2>/dev/null || true; }
found=$(look -E '(^|[^A-Za-z0-9._~-])/(home|root|work)/[A-Za-z]')
# The folder above this checkout, unless it is one that tests use for their
# own files anyway.
case "$above" in
  / | /tmp | /var/tmp) ;;
  *) found+=$'\n'$(look -F "$above/") ;;
esac
if grep -q . <<<"$found"; then
  echo "Absolute paths of this machine (name the file relative to the repository):"
  printf '%s\n' "$found" | grep . | sort -u | sed 's/^/  /'
  exit 1
fi
echo "${#files[@]} files name no absolute path of this machine"

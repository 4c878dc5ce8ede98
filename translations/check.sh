#!/usr/bin/env bash
# Fails when a text of the program has no translation in a translation file
# (a text added without its English), or when a file holds texts the
# program no longer has: lupdate is run into a copy of each file, which must
# then hold exactly the same messages, none of them unfinished.
#   translations/check.sh LUPDATE WORKDIR
set -euo pipefail
lupdate=$1
work=$2
cd "$(dirname "$0")/.."
rm -rf "$work"
mkdir -p "$work"
status=0
for ts in translations/masume_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -I . engine files view app -ts "$copy" >/dev/null
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  if [ "$unfinished" -ne 0 ]; then
    echo "$ts: $unfinished texts of the program have no translation:"
    grep -B3 'type="unfinished"' "$copy" | grep '<source>' | sed 's/^ */  /' | head -40
    status=1
  fi
  before=$(grep -c '<source>' "$ts" || true)
  after=$(grep -c '<source>' "$copy" || true)
  if [ "$before" -ne "$after" ]; then
    echo "$ts: $before texts in the file, $after in the program: run translations/update.sh"
    diff <(grep '<source>' "$ts") <(grep '<source>' "$copy") | head -20
    status=1
  fi
done
[ $status -eq 0 ] && echo "every text translated"
exit $status

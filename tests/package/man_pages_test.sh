#!/usr/bin/env bash
# The manual pages as built: each renders without a warning from man and
# groff and carries the project's version, and masume-analyze's page
# describes exactly the options that `masume-analyze --help` lists, so that
# an option added to the program without its page fails here.
#
#   man_pages_test.sh MASUME_ANALYZE PAGES_DIR VERSION
set -euo pipefail
analyze=$1 pages=$2 version=$3
fail() { echo "FAIL: $*"; exit 1; }

for page in Masume.6 masume-analyze.1; do
  file=$pages/$page
  [ -s "$file" ] || fail "$file was not built"
  grep -q "^\.TH .*\"Masume $version\"" "$file" || fail "$page does not name version $version in its .TH line"
  # As lintian renders a page: every warning of man or groff is a fault.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) ||
    fail "$page does not render"
  [ -z "$warnings" ] || fail "$page renders with warnings:"$'\n'"$warnings"
done

# The long options of --help's option table ("  --mode B|X   ...").
help_options=$("$analyze" --help | grep -oE '^  --[a-z-]+' | sed 's/^ *//' | sort -u)
[ -n "$help_options" ] || fail "masume-analyze --help lists no options"
# The page's: the tag line after each .TP of its OPTIONS section.
page_options=$(awk '
  /^\.SH / { inOptions = ($2 == "OPTIONS") }
  inOptions && tag { while (match($0, /\\-\\-[a-z\\-]+/)) { print substr($0, RSTART, RLENGTH); $0 = substr($0, RSTART + RLENGTH) } }
  { tag = inOptions && /^\.TP/ }' "$pages/masume-analyze.1" | sed 's/\\//g' | sort -u)
missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
extra=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ -z "$missing" ] || fail "masume-analyze.1 does not describe: $(echo $missing) (packaging/masume-analyze.1.in)"
[ -z "$extra" ] || fail "masume-analyze.1 describes options that --help does not list: $(echo $extra)"
echo "PASS: $(echo "$help_options" | wc -l) options in both"

#!/usr/bin/env bash
# Brings the translation files up to date with the program's texts: every
# text inside tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP or translate() in the
# window's code and in the engine's, the files' and the reader's messages.
# New texts come in unfinished, for a translator to fill in with Qt
# Linguist (`linguist translations/masume_en.ts`); texts no longer in the
# program are dropped.
#   translations/update.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
exec "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -I . engine files view app -ts translations/masume_*.ts

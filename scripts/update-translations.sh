#!/usr/bin/env bash
# Brings the Korean translation up to date with the texts in src: lupdate adds
# the new texts as unfinished entries and drops those the sources no longer
# have. Then translate the unfinished entries (any editor, or Qt Linguist:
# /usr/lib/qt6/bin/linguist) until `ctest -R Translation` passes.
#
#   bash scripts/update-translations.sh [TS_FILE]
#
# TS_FILE defaults to translations/kelvara_ko.ts; LUPDATE names the lupdate
# to run (by default Qt 6's). lupdate's notes that a class "lacks Q_OBJECT
# macro" come from files that translate through a tr() helper of their own
# outside a QObject; each helper names the context lupdate files its texts
# under ("kel" for free functions, the class for its members).
set -euo pipefail
cd "$(dirname "$0")/.."
ts_file=$(realpath -m "${1:-translations/kelvara_ko.ts}")
lupdate=${LUPDATE:-"$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate"}
# No source locations: the file changes only where a text does, so branches
# that touch the same sources still merge cleanly.
"$lupdate" -locations none -no-obsolete -source-language en -target-language ko \
    src -ts "$ts_file"

#!/usr/bin/env bash
# Draws the program's icon at the desktop's sizes into data/icons, with the
# program's own icon code, after a change to that drawing.
#
#   render-icons.sh [BUILD_FOLDER]     (default build/dev)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build/dev}
cmake --build "$build" --target kelvara_render_icons
"$build/data/kelvara_render_icons" "$root/data/icons"

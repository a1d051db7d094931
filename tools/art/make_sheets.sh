#!/usr/bin/env bash
# Draws one contact sheet per art folder with the game's own rasteriser, to look at beside the style sheet.
#   tools/art/make_sheets.sh [preset]   (default debug; the preset must be built)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
PRESET="${1:-debug}"
SHEET="$ROOT/build/$PRESET/bin/sheet"
OUT="$ROOT/build/$PRESET/art"
mkdir -p "$OUT"
"$SHEET" --scale 1.25 --columns 7 "$ROOT/assets/art/common" "$OUT/common.png"
"$SHEET" --scale 1.5 --columns 3 "$ROOT/assets/art/home" "$OUT/home.png"
# The grid snake's pieces lie on its light field, not on the night.
"$SHEET" --scale 2 --columns 6 --ground '#E6F1DA' "$ROOT/assets/art/grid_snake" "$OUT/grid_snake.png"

#!/usr/bin/env bash
# Walks every screen of the application with playtest, at a phone's window, a tall one at twice its pixels and a
# wide desktop window, and puts each shape's screenshots on one contact sheet in docs/, to look at beside the
# style sheet. Each walk in tools/art/screens starts on a fresh data folder, as a first-time player would.
#   tools/art/make_screen_sheets.sh [preset]   (default release; the preset must be built)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
PRESET="${1:-release}"
BIN="$ROOT/build/$PRESET/bin"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# A window shape and the scale that keeps its screenshots a readable size on the sheet.
shapes=("540x960 0.5" "1080x1920 0.25" "1280x960 0.3")
for entry in "${shapes[@]}"; do
  read -r size scale <<<"$entry"
  (
    for walk in "$ROOT"/tools/art/screens/*.play; do
      folder="$WORK/$size/$(basename "$walk" .play)"
      mkdir -p "$folder"
      # A walk that stops early still leaves the screens it reached; say so rather than hide it.
      (cd "$folder" && "$BIN/playtest" --size "$size" "$walk" >"$WORK/$size-$(basename "$walk").log") ||
        echo "$(basename "$walk") at $size: $(grep -m1 '"ok":false' "$WORK/$size-$(basename "$walk").log")" >&2
    done
    "$BIN/sheet" --scale "$scale" --columns 10 "$WORK/$size" "$ROOT/docs/screens_$size.png"
  ) &
done
wait

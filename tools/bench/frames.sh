#!/usr/bin/env bash
# Each game's frames, drawn with no GPU at 540 x 960 through its play-through, beside bare SDL drawing as
# many sprites: the 99th percentile within the frame cap and at most twice the bare one, the peak resident
# memory, and the slowest scene change. The busiest window of each game is the one with the most objects
# shown; bare SDL draws that many sprites.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$root/build/release/bin
export PENTACADE_ASSETS=$root/assets SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
printf '%-14s %8s %8s %9s %8s %9s %11s\n' game objects p99_ms cap_ms bare_ms resident change_ms
for play in grid_snake block_snake snake_race ball_shooter; do
  # A stats line after every command: each answers for the frames since the one before.
  grep -v '^#' "$root/tests/play/scripts/$play.play" | sed 's/$/\nstats/' >"$work/$play.play"
  "$bin/playtest" --size 540x960 "$work/$play.play" >"$work/$play.out" 2>/dev/null || true
  read -r objects p99 resident change cap < <(python3 - "$work/$play.out" <<'PY'
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1]) if '"frameMs"' in line]
busy = [r for r in rows if r["frames"] >= 30] or rows
top = max(busy, key=lambda r: r["objects"])
# A window of one or two frames is a tap: the slowest of those holds the scene changes.
change = max((r["frameMs"]["max"] for r in rows if r["frames"] <= 2), default=0)
print(top["objects"], round(max(r["frameMs"]["p99"] for r in busy), 2), round(max(r["residentMiB"] for r in rows), 1),
      round(change, 2), round(1000 / top["frameCap"], 1))
PY
  )
  bare=$("$bin/bench_bare_sprites" "$objects" 300 | awk '{print $6}')
  printf '%-14s %8s %8s %9s %8s %8sM %11s\n' "$play" "$objects" "$p99" "$cap" "$bare" "$resident" "$change"
  awk -v p="$p99" -v c="$cap" -v b="$bare" -v s="$change" 'BEGIN {exit !(p <= c && p <= 2 * b && s < 50)}' || status=1
done
exit $status

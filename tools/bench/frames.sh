#!/usr/bin/env bash
# Each game's frames, drawn with no GPU at 540 x 960 through its play-through, beside bare SDL doing the same
# work: the 99th percentile within the frame cap and at most twice the bare one, the peak resident memory,
# and the slowest scene change. The busiest window of each game is the one with the most objects shown.
#
# The bare baseline draws the game's heaviest frame again, picture for picture (draw_log.cpp writes it down
# in a second run): the same pictures at their own sizes, stretched to the same sizes and places, tinted and
# blended alike, with the same fills. Beside it, for comparison with older figures, bare SDL drawing as many
# small sprites as there are objects.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$root/build/release/bin
export PENTACADE_ASSETS=$root/assets SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
printf '%-14s %8s %8s %7s %8s %6s %10s %9s %10s\n' game objects p99_ms cap_ms bare_ms ratio sprites_ms resident change_ms
# The games to measure may be named on the command line; all five by default.
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=(grid_snake block_snake snake_race ball_shooter ricochet)
for play in "${games[@]}"; do
  script=$root/tests/play/scripts/$play.play
  [[ -f $script ]] || script=$root/tools/bench/$play.play
  # A stats line after every command: each answers for the frames since the one before.
  grep -v '^#' "$script" | sed 's/$/\nstats/' >"$work/$play.play"
  "$bin/playtest" --size 540x960 "$work/$play.play" >"$work/$play.out" 2>/dev/null || true
  LD_PRELOAD=$root/build/release/lib/libbench_draw_log.so PENTACADE_DRAW_LOG=$work/$play.log \
    "$bin/playtest" --size 540x960 "$work/$play.play" >/dev/null 2>&1 || true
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
  bare=$("$bin/bench_bare_sprites" --frame "$work/$play.log" 300 2>/dev/null | awk '{print $6}')
  sprites=$("$bin/bench_bare_sprites" "$objects" 300 | awk '{print $6}')
  ratio=$(echo "scale=2; $p99 / $bare" | bc)
  printf '%-14s %8s %8s %7s %8s %6s %10s %8sM %10s\n' "$play" "$objects" "$p99" "$cap" "$bare" "$ratio" "$sprites" \
    "$resident" "$change"
  awk -v p="$p99" -v c="$cap" -v b="$bare" -v s="$change" 'BEGIN {exit !(p <= c && p <= 2 * b && s < 50)}' || status=1
done
exit $status

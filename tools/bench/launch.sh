#!/usr/bin/env bash
# Launch to the first home frame, beside a bare SDL window on the same libraries, in one Xvfb, with memory.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$root/build/release/bin
runs=${RUNS:-10}
work=$(mktemp -d)
display=:$((190 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# Median seconds from starting a command to its first frame (it prints "shown" with the time), over the
# runs; the last run's output is kept in $work/out. Its exit is not counted.
median() {
  local times=()
  for _ in $(seq "$runs"); do
    local start shown
    start=$(date +%s.%N)
    "$@" >"$work/out" 2>/dev/null
    shown=$(awk '/^shown/ {print $2}' "$work/out")
    times+=("$(echo "$shown - $start" | bc)")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

bare=$(median "$bin/bench_bare_window")
bare_mib=$(awk '/resident/ {print $2}' "$work/out")
game=$(median env PENTACADE_EXIT_AFTER_FIRST_FRAME_OF=home "$bin/pentacade" --data-dir "$work/data")
game_mib=$(awk '/resident/ {print $2}' "$work/out")
ratio=$(echo "scale=2; $game / $bare" | bc)
extra=$(echo "$game_mib - $bare_mib" | bc)
printf 'launch to first home frame: %.3f s; bare window: %.3f s; ratio %s (at most 1.5)\n' "$game" "$bare" "$ratio"
printf 'resident at that frame: %s MiB; bare window: %s MiB; %s MiB more (at most 48)\n' "$game_mib" "$bare_mib" "$extra"
awk -v r="$ratio" -v e="$extra" 'BEGIN {exit !(r <= 1.5 && e <= 48)}'

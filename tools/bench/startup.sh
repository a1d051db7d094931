#!/usr/bin/env bash
# From launch to the first home frame, beside a bare window with the same libraries, under Xvfb: the median
# of several runs of each, and the resident memory each has then. Fails when the game takes more than 1.5
# times as long or 48 MiB more.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${BIN:-$root/build/release/bin}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# Runs a command once; prints the ms from its launch to its first frame, and the MiB it then had.
measure() {
  local out
  out=$(PENTACADE_LAUNCH_NS=$(date +%s%N) DISPLAY=$display SDL_AUDIODRIVER=dummy "$@")
  echo "$(grep -o '[0-9.-]* ms' <<<"$out" | cut -d' ' -f1) $(grep -o '[0-9.]* MiB' <<<"$out" | cut -d' ' -f1)"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >"$work/bare" && : >"$work/game"
for _ in $(seq "$runs"); do
  measure "$bin/startup_bare_window" >>"$work/bare"
  rm -rf "$work/data"
  measure "$bin/pentacade" --data-dir "$work/data" --exit-at-first-home >>"$work/game"
done
bare_ms=$(cut -d' ' -f1 "$work/bare" | median); game_ms=$(cut -d' ' -f1 "$work/game" | median)
bare_mib=$(cut -d' ' -f2 "$work/bare" | median); game_mib=$(cut -d' ' -f2 "$work/game" | median)
printf '%-28s %10s %14s\n' "" "ms" "resident MiB"
printf '%-28s %10s %14s\n' "bare window" "$bare_ms" "$bare_mib" "first home frame" "$game_ms" "$game_mib"
ratio=$(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", g / b}')
extra=$(awk -v g="$game_mib" -v b="$bare_mib" 'BEGIN {printf "%.1f", g - b}')
echo "time ratio $ratio (at most 1.5), $extra MiB more (at most 48)"
awk -v r="$ratio" -v e="$extra" 'BEGIN {exit !(r <= 1.5 && e <= 48)}'

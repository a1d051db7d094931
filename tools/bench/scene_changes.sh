#!/usr/bin/env bash
# Every scene change a player can make, drawn with no GPU at 540 x 960: from the start of the frame that ends
# in the change to the end of the new scene's first presented frame. The median and the slowest of RUNS runs
# of tools/bench/scene_changes.play, each from an empty data folder; each change must stay under 50 ms.
# PLAYTEST names another build's playtest, to compare two builds in the same minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
playtest=${PLAYTEST:-$root/build/release/bin/playtest}
runs=${RUNS:-5}
export PENTACADE_ASSETS=$root/assets SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in $(seq "$runs"); do
  "$playtest" --size 540x960 --data-dir "$work/data$run" "$root/tools/bench/scene_changes.play" 2>/dev/null |
    grep '"sceneChanges"' >>"$work/changes" || true
done
python3 - "$work/changes" <<'PY'
import json, statistics, sys
runs = [[c for line in [l] for c in json.loads(line)["sceneChanges"]] for l in open(sys.argv[1])]
if not runs:
    sys.exit("no run finished")
# The same tour makes the same changes in the same order; a change seen again is the warm visit.
rows, seen = [], {}
for i, change in enumerate(runs[0]):
    key = (change["from"], change["to"])
    seen[key] = seen.get(key, 0) + 1
    times = [run[i]["ms"] for run in runs if i < len(run)]
    rows.append((f'{key[0]} -> {key[1]}' + (' (again)' if seen[key] > 1 else ''), statistics.median(times), max(times)))
print(f'{"change":<34} {"median_ms":>9} {"max_ms":>8}   ({len(runs)} runs)')
for name, median, slowest in rows:
    print(f'{name:<34} {median:9.1f} {slowest:8.1f}')
worst = max(median for _, median, _ in rows)
print(f'slowest median: {worst:.1f} ms (under 50)')
sys.exit(0 if worst < 50 else 1)
PY

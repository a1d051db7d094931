#!/usr/bin/env bash
# Checks the physics figures that must hold, each against its baseline from the same run: 300 swept
# balls step at least 15 times faster than solver bodies, and 1000 cost at most 4 times what 300 do.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/build/release/bin/bench_physics" --benchmark_format=json --benchmark_filter='/(300|1000)$' |
  python3 -c '
import json, sys
times = {b["name"]: b["cpu_time"] for b in json.load(sys.stdin)["benchmarks"]}
speedup = times["SolverBalls/300"] / times["SweptBalls/300"]
growth = times["SweptBalls/1000"] / times["SweptBalls/300"]
print(f"300 balls: swept {speedup:.1f} times faster than solver bodies (needs 15)")
print(f"1000 balls cost {growth:.2f} times 300 (at most 4)")
sys.exit(0 if speedup >= 15 and growth <= 4 else 1)
'

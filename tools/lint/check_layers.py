#!/usr/bin/env python3
"""Fails when an include crosses the layers the wrong way, or a heavy header leaks into a common one.

Arrows point one way: app -> home, each game -> hub_services -> engine -> platform, and inside Ricochet
screens -> round -> data -> framework -> hub_services.
"""
import re
import sys
from pathlib import Path

GAMES = ["grid_snake", "snake_blocks", "ball_shooter", "ball_drop"]
BELOW = {
    "platform": set(),
    "engine": {"platform"},
    "hub_services": {"engine", "platform"},
    "home": {"hub_services", "engine", "platform"},
    "framework": {"hub_services", "engine", "platform"},
    "ricochet/data": {"framework", "hub_services", "engine", "platform"},
    "ricochet/round": {"ricochet/data", "framework", "hub_services", "engine", "platform"},
    "ricochet/screens": {"ricochet/round", "ricochet/data", "framework", "hub_services", "engine", "platform"},
}
for game in GAMES:
    BELOW[game] = {"hub_services", "engine", "platform"}
BELOW["app"] = set(BELOW) - {"app"}

# Kept out of headers so that a change to them, or their compile time, stays in the files that use them.
HEAVY = re.compile(r'#include\s*[<"](SDL[^>"]*|box2d/[^>"]*|sqlite3\.h|nlohmann/json\.hpp|filesystem|random)[>"]')
INCLUDE = re.compile(r'#include\s*"([^"]+)"')


def layer_of(path: str) -> str | None:
    for name in sorted(BELOW, key=len, reverse=True):
        if path == name or path.startswith(name + "/"):
            return name
    return None


def main(src: Path) -> int:
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in {".h", ".cpp"}:
            continue
        rel = file.relative_to(src).as_posix()
        own = layer_of(rel)
        if own is None:
            faults.append(f"{rel}: lies in no known layer")
            continue
        text = file.read_text(errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.search(line)
            if match:
                target = layer_of(match[1])
                if target and target != own and target not in BELOW[own]:
                    faults.append(f"{rel}:{number}: {own} must not include {match[1]}")
            if file.suffix == ".h" and HEAVY.search(line) and "/backend/" not in rel:
                faults.append(f"{rel}:{number}: keep this include out of headers")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else "src")))

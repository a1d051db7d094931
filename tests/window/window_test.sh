#!/usr/bin/env bash
# Drives the real program in a real window under Xvfb: it opens portrait, takes a click and the back key, and
# quits cleanly when asked. Leaks are not checked here: the display libraries keep theirs to the end.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'for pid in ${game:-} ${xvfb:-}; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 "$program" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 300); do
  window=$(DISPLAY=$display xdotool search --name '^Pentacade$' 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }

read -r width height < <(DISPLAY=$display xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
(( height > width )) || { echo "the window is not portrait: ${width}x${height}"; exit 1; }
DISPLAY=$display xdotool mousemove --window "$window" $((width / 2)) $((height / 2)) click 1
sleep 0.5
DISPLAY=$display xdotool key --window "$window" Escape
sleep 0.5
kill -0 "$game" || { echo "the program died"; cat "$work/game.log"; exit 1; }
# With no window manager under Xvfb there is no close button; a terminate signal is SDL's quit request too.
kill -TERM "$game"
for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the program did not quit when asked"; exit 1; fi
wait "$game" || { echo "the program exited with an error"; cat "$work/game.log"; exit 1; }
if grep -q '^error:' "$work/game.log"; then echo "the program logged errors:"; cat "$work/game.log"; exit 1; fi
game=""
echo "window test passed"

#!/usr/bin/env bash
# The main job: set-up, build, then the assistant auto-playing the simulated
# game under Wine. It prints each game's result and the totals and saves
# pictures of the games, as the assistant saw them, to out/.
#   GAMES=N (default 2), SEED=S (default 1): how many games, from which deal.
#   RUN_ON_DISPLAY=1: use the X display in $DISPLAY (to watch) instead of Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
BUILD_DIR=$build "$root/scripts/build.sh"
source "$root/scripts/wine-session.sh"
session_start
out=$root/out
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png
cd "$build/tools/core_loop"
"$wine_bin" ./core_loop.exe --games "${GAMES:-2}" --seed "${SEED:-1}" --shots "$(winepath_of "$out")" \
  --sim-log "$(winepath_of "$out/simulator.jsonl")"
if command -v python3 >/dev/null; then
  for bmp in "$out"/*.bmp; do python3 "$root/tools/make_pictures/bmp_to_png.py" "$bmp" "${bmp%.bmp}.png"; done
fi
echo "run: pictures of the games (table-N: game N in play, game-N: its end) and the simulator's log are in $out"

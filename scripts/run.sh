#!/usr/bin/env bash
# The main job: set-up, build, then the real program auto-playing the
# simulated game under Wine, started and pressed as a user would: the demo
# writes the program's settings file (fastest speed, playing on), starts the
# simulator and the program, presses AutoPlay, lets it play, closes it and
# prints the program's statistics and the simulator's figures. A screenshot
# of the whole screen (the program beside the game) goes to out/, and as
# docs/program-playing.png to the README.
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
cd "$build/tools/demo_run"
status=0
"$wine_bin" ./demo_run.exe --games "${GAMES:-2}" --seed "${SEED:-1}" \
  --shot "$(winepath_of "$out/program-playing.bmp")" \
  --sim-log "$(winepath_of "$out/simulator.jsonl")" || status=$?
if command -v python3 >/dev/null && [[ -f $out/program-playing.bmp ]]; then
  python3 "$root/tools/make_pictures/bmp_to_png.py" "$out/program-playing.bmp" "$out/program-playing.png"
  cp "$out/program-playing.png" "$root/docs/program-playing.png"
fi
echo "run: the screenshot of the program beside the game and the simulator's log are in $out"
exit "$status"

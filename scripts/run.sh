#!/usr/bin/env bash
# The main job: set-up, build, then show the program at work under Wine + Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
BUILD_DIR=$build "$root/scripts/build.sh"
source "$root/scripts/wine-session.sh"
session_start
out=$root/out
mkdir -p "$out"
# Until the assistant can play, the capture path is shown on a test window.
"$wine_bin" "$build/tools/capture_demo/capture_demo.exe" "$(winepath_of "$out/capture.bmp")"
echo "run: wrote $out/capture.bmp"

#!/usr/bin/env bash
# Builds and runs tools/bench_screen on a private Xvfb large enough for its
# 1600x1000 window (1920x1200, 24-bit).
#   scripts/bench-screen.sh [repeats]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh" --target bench_screen >/dev/null
export XVFB_SCREEN=1920x1200x24
source "$root/scripts/wine-session.sh"
session_start
"$wine_bin" "$build/tools/bench_screen/bench_screen.exe" "$@"

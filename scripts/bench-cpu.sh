#!/usr/bin/env bash
# Builds the program, the game simulator and tools/bench_cpu, and runs it on
# a private Xvfb: the program's CPU while it watches a card table with
# auto-play off and while it plays with auto-play on, each beside its floor
# (the window's copies alone), then with no game (the host's figures for the
# program's process).
#   scripts/bench-cpu.sh [--seconds S] [--seed N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh" --target bench_cpu >/dev/null
source "$root/scripts/wine-session.sh"
session_start
cd "$build/tools/bench_cpu"
"$wine_bin" "$build/tools/bench_cpu/bench_cpu.exe" "$@"

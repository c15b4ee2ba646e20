#!/usr/bin/env bash
# The whole test suite: set-up, build, then every test under Wine + Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
BUILD_DIR=$build "$root/scripts/build.sh"
source "$root/scripts/wine-session.sh"
session_start
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"

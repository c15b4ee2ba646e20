#!/usr/bin/env bash
# The whole test suite: set-up, the include-direction check, build, then every
# test under Wine + Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
# Includes point one way (lower folders never include higher ones): fails fast.
"$root/scripts/check-includes.sh"
BUILD_DIR=$build "$root/scripts/build.sh"
source "$root/scripts/wine-session.sh"
session_start
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"

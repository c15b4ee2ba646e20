#!/usr/bin/env bash
# For development: build some targets in a build folder of one's own and run
# the matching tests under a private Xvfb + wineserver.
#   scripts/dev-test.sh <build-dir> <ctest-regex> <target>...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1; regex=$2; shift 2
targets=(--target desktop_holder)
for t in "$@"; do targets+=(--target "$t"); done
BUILD_DIR=$build "$root/scripts/build.sh" "${targets[@]}"
source "$root/scripts/wine-session.sh"
session_start
cd "$build"
ctest --output-on-failure -R "$regex"

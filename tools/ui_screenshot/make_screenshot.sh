#!/usr/bin/env bash
# Remakes docs/main-window.png: builds ui_screenshot, shows the skinned main
# window under a private Xvfb + Wine, captures it and converts it to PNG.
#   tools/ui_screenshot/make_screenshot.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh" --target ui_screenshot
source "$root/scripts/wine-session.sh"
session_start
shot=$build/main-window.bmp
"$build/wine-run" "$build/tools/ui_screenshot/ui_screenshot.exe" "$(winepath_of "$shot")"
python3 "$root/tools/make_pictures/bmp_to_png.py" "$shot" "$root/docs/main-window.png"
echo "wrote $root/docs/main-window.png"

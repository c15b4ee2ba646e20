#!/usr/bin/env bash
# Remakes docs/options-dialog.png, docs/about-box.png and docs/tray-menu.png:
# builds face_screenshots, shows the three windows under a private Xvfb +
# Wine, captures them and converts them to PNG.
#   tools/face_screenshots/make_screenshots.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh" --target face_screenshots
source "$root/scripts/wine-session.sh"
session_start
shots=$build/face-screenshots
mkdir -p "$shots"
"$build/wine-run" "$build/tools/face_screenshots/face_screenshots.exe" "$(winepath_of "$shots")"
python3 "$root/tools/make_pictures/bmp_to_png.py" "$shots/options.bmp" "$root/docs/options-dialog.png"
python3 "$root/tools/make_pictures/bmp_to_png.py" "$shots/about.bmp" "$root/docs/about-box.png"
python3 "$root/tools/make_pictures/bmp_to_png.py" "$shots/tray-menu.bmp" "$root/docs/tray-menu.png"
echo "wrote docs/options-dialog.png, docs/about-box.png, docs/tray-menu.png"

#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine (as root),
# skipping what is already present.
set -euo pipefail

packages=(g++-mingw-w64-x86-64 wine64 fonts-wine xvfb cmake make googletest)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi

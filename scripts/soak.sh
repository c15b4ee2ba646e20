#!/usr/bin/env bash
# Builds and runs tools/soak_program under a private Xvfb, and prints beside
# each of its reports the host's own figures of the program's Wine process
# (/proc/<pid>/status: resident set, anonymous resident and swapped memory;
# and the Unix files it holds open), against which the program's figures can
# be checked. The program's Windows handles live in the wineserver; the soak
# counts its own.
#   scripts/soak.sh [--ticks N] [--report N] [--seed S]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh" --target soak_program >/dev/null
source "$root/scripts/wine-session.sh"
session_start

host_figures() {
  local status=/proc/$1/status
  [[ -r $status ]] || { echo "host: process $1 has ended"; return; }
  local fds
  fds=$(find "/proc/$1/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
  awk -v pid="$1" -v fds="$fds" '/^(VmRSS|RssAnon|VmSwap):/ { kb[substr($1, 1, length($1) - 1)] = $2 }
    END { printf "host: process %s VmRSS %d kB, RssAnon %d kB, VmSwap %d kB, open files %d\n", pid, kb["VmRSS"], kb["RssAnon"], kb["VmSwap"], fds }' "$status"
}

# The soak runs in the folder of its exe (it writes the simulator's log
# there); exec keeps the process id, so it is the program's own process.
cd "$build/tools/soak_program"
coproc SOAK { exec "$wine_bin" ./soak_program.exe "$@" 2>&1; }
pid=$SOAK_PID
while IFS= read -r line <&"${SOAK[0]}"; do
  printf '%s\n' "$line"
  case $line in
    "tick "*) host_figures "$pid" ;;
  esac
done
wait "$pid"

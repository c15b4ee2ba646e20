#!/usr/bin/env bash
# Includes point one way: a file may include headers of its own folder's rank
# or of a lower one, never of a higher one. From the bottom up:
#   layers     classlib/ gdi/ imaging/ drawing/ support/ (a layer may include
#              any other layer)
#   common/
#   engine/
#   screen/    and inside it image/ below text/ below game/
#   app/       with res/interface/ (the interface's pictures and their ids)
#   tools/ tests/
# Headers are included by bare name (the libraries export their folders), so
# a name is resolved first beside the including file, then by path from the
# top folder, then by file name anywhere in the tree. Prints every wrong-way
# include and fails when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

source_folders=(classlib gdi imaging drawing support common engine screen app res tools tests)

# rank <path relative to the top folder>: the folder's place in the order
# above (higher may include lower); empty for a path outside the ranked tree.
rank() {
  case $1 in
    classlib/*|gdi/*|imaging/*|drawing/*|support/*) echo 0 ;;
    common/*) echo 10 ;;
    engine/*) echo 20 ;;
    screen/image/*) echo 30 ;;
    screen/text/*) echo 31 ;;
    screen/*) echo 32 ;;
    app/*|res/*) echo 40 ;;
    tools/*|tests/*) echo 50 ;;
    *) echo "" ;;
  esac
}

existing=()
for folder in "${source_folders[@]}"; do
  [[ -d $folder ]] && existing+=("$folder")
done

# Every header of the tree, by file name (a name may occur more than once).
declare -A headers_by_name=()
while IFS= read -r header; do
  name=${header##*/}
  headers_by_name[$name]+="$header "
done < <(find "${existing[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inc' \) | sort)

violations=0
while IFS= read -r file; do
  file_rank=$(rank "$file")
  dir=${file%/*}
  while IFS= read -r included; do
    if [[ -f $dir/$included ]]; then
      candidates=$dir/$included
    elif [[ $included == */* && -f $included ]]; then
      candidates=$included
    else
      candidates=${headers_by_name[${included##*/}]:-}
    fi
    [[ -z $candidates ]] && continue  # a platform or library header
    # With several headers of the same name, the lowest one decides.
    lowest=""
    for candidate in $candidates; do
      r=$(rank "$candidate")
      if [[ -z $lowest || $r -lt $lowest ]]; then lowest=$r; shown=$candidate; fi
    done
    if (( lowest > file_rank )); then
      echo "wrong-way include: $file includes $shown" >&2
      violations=$((violations + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "${existing[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inc' \
                                          -o -name '*.cpp' -o -name '*.c' -o -name '*.rc' \) | sort)

if (( violations > 0 )); then
  echo "check-includes: $violations include(s) from a lower folder to a higher one" >&2
  exit 1
fi
echo "check-includes: every include points down or sideways"

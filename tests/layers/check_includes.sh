#!/usr/bin/env bash
# Fails when an include points upward: a folder may include only its own layer
# or a lower one, varo and lumo include nothing of each other, only the windows
# include the windows, and the Qt-free folders include no Qt header. A
# program's main file (main.cpp, *_main.cpp) stands above every layer of its
# folder. Tests, benchmarks and fuzz targets may include anything.
set -euo pipefail
top="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$top"

# layer of a path: the longest matching folder of this table.
layers='
platform/qt 0
platform 0
varo/core 1
lumo/core 1
graphics 1
varo/link 2
varo/legacy 2
varo/commands 2
lumo/windows 2
player 2
varo/app 3
sim 3
varo/shell/windows 4
varo/shell 4
varoctl 5
graphic_pages 5
dispsim_face 5
'
# Folders whose code compiles without Qt.
qt_free='platform varo/core varo/link varo/legacy varo/commands varo/app varo/shell lumo/core sim'

declare -A layer_of_folder
while read -r folder layer; do
  [ -n "$folder" ] && layer_of_folder[$folder]=$layer
done <<< "$layers"

# folder_of path: sets folder to the table's folder that holds path, or nothing.
# The helpers set variables rather than print, so that the loops below fork
# nothing per include.
folder_of() {
  local path=$1 candidate
  folder=
  for candidate in "${!layer_of_folder[@]}"; do
    if [[ $path == "$candidate"/* && ${#candidate} -gt ${#folder} ]]; then folder=$candidate; fi
  done
}
family_of() {  # sets family
  case $1 in varo/*|varoctl) family=varo ;; lumo/*) family=lumo ;; *) family=shared ;; esac
}
is_main() { case ${1##*/} in main.cpp|*_main.cpp) return 0 ;; esac; return 1; }

sources() {  # the project's C++ files, paths relative to the top
  if git rev-parse --git-dir >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp'
  else
    find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's#^\./##'
  fi
}

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

# includes: every include of the project's files, as lines "file<TAB>included",
# from one grep over them all.
includes() {
  sources | tr '\n' '\0' | xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' |
    sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">].*/\1\t\2/'
}

file=
while IFS=$'\t' read -r next included; do
  if [ "$next" != "$file" ]; then
    file=$next
    folder_of "$file"
    from=$folder
    [ -n "$from" ] || continue
    from_layer=${layer_of_folder[$from]}
    is_main "$file" && from_layer=9
    family_of "$from"
    from_family=$family
    qt_free_file=0
    for f in $qt_free; do
      if [[ ($file == "$f"/* && $file != platform/qt/* && $file != varo/shell/windows/*) ]]; then qt_free_file=1; fi
    done
  fi
  [ -n "$from" ] || continue
  [ -n "$included" ] || continue
  if [[ $included == Q* ]]; then
    [ $qt_free_file -eq 1 ] && ! is_main "$file" && fail "$file: includes Qt <$included> in a Qt-free folder"
    continue
  fi
  folder_of "$included"
  to=$folder
  [ -n "$to" ] || continue
  to_layer=${layer_of_folder[$to]}
  family_of "$to"
  to_family=$family
  [ "$to_layer" -gt "$from_layer" ] && fail "$file: includes $included, a higher layer ($to, $to_layer above $from_layer)"
  [ "$from_family" != shared ] && [ "$to_family" != shared ] && [ "$from_family" != "$to_family" ] &&
    fail "$file: includes $included, the other program's code"
  [ "$from_family" = shared ] && [ "$to_family" != shared ] && ! is_main "$file" &&
    fail "$file: includes $included, a program's code from shared code"
  [ "$to" = varo/shell/windows ] && [ "$from" != varo/shell/windows ] && fail "$file: includes $included, a window"
done < <(includes)

if [ $failures -gt 0 ]; then
  echo "$failures include(s) point the wrong way"
  exit 1
fi
echo "includes point downward"

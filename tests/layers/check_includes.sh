#!/usr/bin/env bash
# Fails when an include goes where the layer table below does not allow, when a
# Qt-free folder includes Qt, or when folders or units (a .h with its .cpp)
# include each other in a cycle. Main files are no exception. Tests, benchmarks
# and fuzz targets may include anything.
set -euo pipefail
top="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$top"

# Each folder and the folders it may include besides itself. A library's
# headers are included by their path below libraries/; a program's own headers
# by their bare name.
allowed='
libraries/platform           -
libraries/platform/qt        libraries/platform
libraries/platform/widgets   libraries/platform libraries/platform/qt
libraries/graphics           libraries/platform
libraries/player             libraries/platform libraries/graphics
libraries/simulated_display  libraries/platform
libraries/text_pages         libraries/platform
libraries/lumo/core          libraries/platform libraries/text_pages
libraries/page_files         libraries/platform libraries/text_pages libraries/lumo/core
libraries/sign_gateway       libraries/platform libraries/text_pages libraries/page_files
libraries/varo/core          libraries/platform
libraries/varo/link          libraries/platform libraries/varo/core
libraries/varo/legacy        libraries/platform libraries/varo/core libraries/varo/link
libraries/varo/commands      libraries/platform libraries/varo/core libraries/varo/link libraries/varo/legacy
libraries/varo/app           libraries/platform libraries/simulated_display libraries/varo/core libraries/varo/link libraries/varo/legacy
libraries/varo/shell         libraries/platform libraries/text_pages libraries/varo/core libraries/varo/link
programs/varo                libraries/platform libraries/platform/qt libraries/platform/widgets libraries/varo/core libraries/varo/commands libraries/varo/app libraries/varo/shell
programs/lumo                libraries/platform libraries/platform/qt libraries/platform/widgets libraries/graphics libraries/player libraries/text_pages libraries/lumo/core
programs/varoctl             libraries/platform libraries/platform/qt libraries/text_pages libraries/varo/core libraries/varo/link libraries/varo/commands libraries/varo/app libraries/varo/shell libraries/sign_gateway
programs/dispsim             libraries/platform libraries/simulated_display libraries/varo/app libraries/varo/shell
programs/dispsim-face        libraries/platform libraries/platform/qt libraries/graphics libraries/player
programs/graphic-pages       libraries/platform libraries/graphics libraries/player
programs/text-pages          libraries/platform libraries/graphics libraries/text_pages libraries/lumo/core libraries/page_files
programs/varo-mqtt           libraries/platform libraries/platform/qt libraries/text_pages libraries/page_files libraries/sign_gateway libraries/varo/core libraries/varo/link libraries/varo/commands libraries/varo/app libraries/varo/shell
'
# Folders whose code compiles without Qt.
qt_free='libraries/platform libraries/simulated_display libraries/text_pages libraries/lumo/core libraries/varo/core libraries/varo/link libraries/varo/legacy libraries/varo/commands libraries/varo/app libraries/varo/shell'

sources() {  # the project's C++ files, paths relative to the top
  if git rev-parse --git-dir >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- 'libraries/*.h' 'libraries/*.cpp' 'programs/*.h' 'programs/*.cpp'
  else
    find libraries programs \( -name '*.h' -o -name '*.cpp' \) -print
  fi
}

unit_edges=$(mktemp)
folder_edges=$(mktemp)
trap 'rm -f "$unit_edges" "$folder_edges"' EXIT

# Every include as "file included", judged against the table in one pass.
files=$(sources)
problems=$(xargs -d '\n' awk 'match($0, /^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+/) {
      name = substr($0, RSTART, RLENGTH); sub(/.*["<]/, "", name); print FILENAME, name }' <<< "$files" \
  | awk -v table="$allowed" -v qtfree="$qt_free" -v known="$files" -v units="$unit_edges" \
                          -v folders="$folder_edges" '
    function folder(path,   f, best) {
      best = ""
      for (f in may) if (index(path, f "/") == 1 && length(f) > length(best)) best = f
      return best
    }
    function stem(path) { sub(/\.[^.\/]*$/, "", path); return path }
    BEGIN {
      n = split(table, lines, "\n")
      for (i = 1; i <= n; i++) if (split(lines[i], w, " ") > 0) { may[w[1]] = " " lines[i] " " }
      split(qtfree, q, " "); for (i in q) free[q[i]] = 1
      n = split(known, k, "\n"); for (i = 1; i <= n; i++) project[k[i]] = 1
    }
    {
      from = folder($1)
      if (from == "") { print $1 ": in no folder of the layer table"; next }
      if ($2 ~ /^Q/) { if (from in free) print $1 ": includes Qt <" $2 "> in a Qt-free folder"; next }
      if ($2 ~ /\.moc$/ || $2 == "suite_version.h") next
      if (index($2, "/")) target = "libraries/" $2
      else { target = $1; sub(/[^\/]*$/, "", target); target = target $2 }
      if (!(target in project)) next  # a system header
      to = folder(target)
      print stem($1), stem(target) > units
      if (to == from) next
      print from, to > folders
      if (index(may[from], " " to " ") == 0) print $1 ": includes " $2 ", from " to ", which " from " may not include"
    }')
failures=0
fail() { echo "$1"; failures=$((failures + 1)); }
while IFS= read -r problem; do [ -n "$problem" ] && fail "$problem"; done <<< "$problems"

# Cycles: tsort names the members of every loop it finds.
for graph in folder:"$folder_edges" unit:"$unit_edges"; do
  kind=${graph%%:*}
  loops=$(awk '$1 != $2' "${graph#*:}" | tsort 2>&1 >/dev/null | sed -n 's/^tsort: //p' | grep -v "input contains a loop" | sort -u || true)
  [ -z "$loops" ] || fail "a $kind include cycle through: $(tr '\n' ' ' <<< "$loops")"
done

if [ $failures -gt 0 ]; then
  echo "$failures include(s) point the wrong way"
  exit 1
fi
echo "includes follow the layer table, without cycles"

#!/usr/bin/env bash
# Graphics speed: the library's figures (bench/graphics_speed.cpp), graphic-pages
# importing the same 4000 x 3000 JPEG photo into a 192 x 32 page as a whole
# process, start-up included (min, median and max of RUNS runs), and lumo's
# Graphics window opening a file of 9999 pages (bench/graphics_window_open.cpp).
# All of it quiet, then again under load: stress-ng keeping every processor
# this script may use busy (installed when missing). Run after a build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
runs=${RUNS:-15}
work=$(mktemp -d)
load=
trap '[ -n "$load" ] && kill "$load" 2>/dev/null; rm -rf "$work"' EXIT

if ! command -v stress-ng > /dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends stress-ng
fi

ms() { printf '%d.%02d' $(($1 / 1000)) $(($1 % 1000 / 10)); }

figures() {
  "$build/bench/graphics_speed" "$work"
  local times=() start
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$build/graphic_pages/graphic-pages" --size 192x32 import --dither "$work/photo.jpg" "$work/pages.rdr" 1
    times+=($(( ($(date +%s%N) - start) / 1000 )))
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  printf '%-44s median %7s ms  min %7s  max %7s  (%d runs)\n' "graphic-pages import photo.jpg, whole process" \
    "$(ms "${sorted[$((runs / 2))]}")" "$(ms "${sorted[0]}")" "$(ms "${sorted[$((runs - 1))]}")" "$runs"
  QT_QPA_PLATFORM=offscreen "$build/bench/graphics_window_open" "$work" 2> "$work/window.err" ||
    { cat "$work/window.err" >&2; return 1; }
}

echo "quiet:"
figures
processors=$(nproc)
echo "under load (stress-ng --cpu $processors):"
stress-ng --cpu "$processors" --quiet &
load=$!
sleep 1
figures

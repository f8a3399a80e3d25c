#!/usr/bin/env bash
# Graphics speed: the library's figures (bench/graphics_speed.cpp), graphic-pages
# importing the same 4000 x 3000 JPEG photo into a 192 x 32 page as a whole
# process, start-up included (min, median and max of RUNS runs, default 15),
# and lumo's Graphics window opening a file of 9999 pages
# (bench/graphics_window_open.cpp). Run after a build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-15}
"$here/build/bench/graphics_speed" "$work"
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$here/build/bin/graphic-pages" --size 192x32 import --dither "$work/photo.jpg" "$work/pages.rdr" 1
  echo $(( ($(date +%s%N) - start) / 1000 ))
done | awk '{ printf "%.2f\n", $1 / 1000 }' > "$work/import"
figure "graphic-pages import, whole process (ms), min / median / max of $runs runs" \
  "photo.jpg 4000 x 3000 -> 192 x 32, dithered (goal 100)" "$(spread %.2f < "$work/import")"
QT_QPA_PLATFORM=offscreen "$here/build/bench/graphics_window_open" "$work" 2> "$work/window.err" ||
  { cat "$work/window.err" >&2; exit 1; }

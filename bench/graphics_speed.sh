#!/usr/bin/env bash
# Graphics speed: the library's figures (bench/graphics_speed.cpp), graphic-pages
# importing a 4000 x 3000 photo into a 192 x 32 page as a whole process,
# start-up included (min, median and max of RUNS runs, default 15): the
# photo as Qt writes a JPEG (quality 95, chroma halved) and as a full-chroma
# JPEG of quality 95 made by cjpeg, dithered; and lumo's Graphics window
# opening a file of 9999 pages (bench/graphics_window_open.cpp). Run after a
# build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
need cjpeg libjpeg-turbo-progs
runs=${RUNS:-15}
"$here/build/bench/graphics_speed" "$work"
cjpeg -quality 95 -sample 1x1 "$work/photo.ppm" > "$work/full-chroma.jpg"

# import_ms PICTURE OPTION...: the whole process's milliseconds, one line a
# run. The clock is bash's own, read without starting a process, so that only
# graphic-pages' run is counted.
import_ms() {
  local picture=$1 start
  shift
  for _ in $(seq "$runs"); do
    start=${EPOCHREALTIME/[.,]/}
    "$here/build/bin/graphic-pages" --size 192x32 import "$@" "$work/$picture" "$work/pages.rdr" 1
    echo $(( ${EPOCHREALTIME/[.,]/} - start ))
  done | awk '{ printf "%.2f\n", $1 / 1000 }'
}

megabytes() { awk -v b="$(wc -c < "$1")" 'BEGIN { printf "%.1f MB", b / 1e6 }'; }
table="graphic-pages import, whole process (ms), min / median / max of $runs runs"
figure "$table" "photo.jpg 4000 x 3000 ($(megabytes "$work/photo.jpg")) -> 192 x 32 (goal 50)" \
  "$(import_ms photo.jpg | spread %.2f)"
figure "$table" "full-chroma.jpg 4000 x 3000 ($(megabytes "$work/full-chroma.jpg")) -> 192 x 32, dithered (goal 100)" \
  "$(import_ms full-chroma.jpg --dither | spread %.2f)"
QT_QPA_PLATFORM=offscreen "$here/build/bench/graphics_window_open" "$work" 2> "$work/window.err" ||
  { cat "$work/window.err" >&2; exit 1; }

#!/usr/bin/env bash
# Graphics speed: the library's figures (bench/graphics_speed.cpp), then
# graphic-pages importing the same 4000 x 3000 JPEG photo into a 192 x 32 page
# as a whole process, start-up included: min, median and max of RUNS runs.
# Run after a build.
set -euo pipefail
build="$(cd "$(dirname "$0")/.." && pwd)/build"
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/graphics_speed" "$work"

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$build/graphic_pages/graphic-pages" --size 192x32 import --dither "$work/photo.jpg" "$work/pages.rdr" 1
  times+=($(( ($(date +%s%N) - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
ms() { printf '%d.%02d' $(($1 / 1000)) $(($1 % 1000 / 10)); }
printf '%-44s median %7s ms  min %7s  max %7s  (%d runs)\n' "graphic-pages import photo.jpg, whole process" \
  "$(ms "${sorted[$((runs / 2))]}")" "$(ms "${sorted[0]}")" "$(ms "${sorted[$((runs - 1))]}")" "$runs"

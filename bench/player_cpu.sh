#!/usr/bin/env bash
# Playing at 25 frames a second: the CPU share of one core that dispsim-face
# (offscreen) uses while it plays a 192 x 32 sign (32 x 4, 6 pixels a LED)
# whose page scans text across it in big characters, so that every frame
# changes. Each run reads the process's user and system time at 2 s and at
# 12 s (start-up left out); RUNS runs, median, min and max; quiet, then with
# stress-ng --cpu 8 on the same two cores. Goal: under 5 %. Run after a build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs=${RUNS:-5}
seconds=${SECONDS_MEASURED:-10}
cores=${CORES:-0,1}
work=$(mktemp -d)
face=
load=
trap '[ -n "$face" ] && kill "$face" 2>/dev/null; [ -n "$load" ] && kill "$load" 2>/dev/null; rm -rf "$work"' EXIT
# The load comes from Debian's stress-ng, installed when missing.
if ! command -v stress-ng > /dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -q stress-ng; else sudo apt-get install -y -q stress-ng; fi
fi

printf '[DisplaySize]\r\nX=192\r\nY=32\r\n' > "$work/Config.ini"
text="OPEN EVERY DAY FROM NINE TO SIX, SUNDAYS TOO;"
printf '%-128s%-16s' "$text" "B10:" > "$work/pages.txf"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# one_run: the CPU per cent of one run.
one_run() {
  QT_QPA_PLATFORM=offscreen taskset -c "$cores" "$here/build/dispsim_face/dispsim-face" --config "$work" \
    --text "$work/pages.txf" --zoom 6 2> /dev/null &
  face=$!
  sleep 2
  local before after
  before=$(ticks "$face")
  sleep "$seconds"
  after=$(ticks "$face")
  kill "$face"
  wait "$face" 2> /dev/null || true
  face=
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f\n", 100 * t / hz / s }'
}

report() {
  local figures=()
  for _ in $(seq "$runs"); do figures+=("$(one_run)"); done
  printf '%s\n' "${figures[@]}" | sort -n | awk -v what="$1" -v n="$runs" '
    { v[NR] = $1 } END { printf "%-40s median %5.2f %%  min %5.2f  max %5.2f  (%d runs of %s s)  goal 5 %%\n",
      what, v[int((n + 1) / 2)], v[1], v[n], n, '"$seconds"' }'
}

report "dispsim-face playing, quiet"
taskset -c "$cores" stress-ng --cpu 8 --timeout $(( runs * (seconds + 4) + 10 ))s --quiet &
load=$!
report "dispsim-face playing, stress-ng --cpu 8"
kill "$load" 2> /dev/null || true
wait "$load" 2> /dev/null || true
load=

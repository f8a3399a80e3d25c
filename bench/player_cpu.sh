#!/usr/bin/env bash
# Playing at 25 frames a second: the CPU share of one core that dispsim-face
# (offscreen) uses while it plays a 192 x 32 sign (32 x 4, 6 pixels a LED)
# whose page scans text across it in big characters, so that every frame
# changes. Each run reads the process's user and system time at 2 s and at
# 12 s (start-up left out); RUNS runs (default 5), min, median and max. Goal:
# under 5 %. Run after a build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-5}
seconds=${SECONDS_MEASURED:-10}
face=
trap '[ -n "$face" ] && kill "$face" 2>/dev/null; rm -rf "$work"' EXIT

printf '[DisplaySize]\r\nX=192\r\nY=32\r\n' > "$work/Config.ini"
text="OPEN EVERY DAY FROM NINE TO SIX, SUNDAYS TOO;"
printf '%-128s%-16s' "$text" "B10:" > "$work/pages.txf"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# one_run: the CPU per cent of one run.
one_run() {
  QT_QPA_PLATFORM=offscreen "$here/build/bin/dispsim-face" --config "$work" \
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

for _ in $(seq "$runs"); do one_run; done > "$work/shares"
figure "dispsim-face playing at 25 frames a second, % of one core, min / median / max of $runs runs of $seconds s" \
  "a page scanning big characters across a 192 x 32 sign (goal 5)" "$(spread %.2f < "$work/shares")"

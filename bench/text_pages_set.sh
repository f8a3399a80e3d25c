#!/usr/bin/env bash
# text-pages set: one page composed (two centred rows and an effect) into a
# text page file of 9999 pages of a 16 x 4 display, the file replaced in one
# step. Wall milliseconds of the whole program run, min / median / max of RUNS
# runs (15 by default), beside those of text-pages --version: the program's
# start-up, which set cannot go below. Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-15}
tool="$here/build/bin/text-pages"

printf '[DisplaySettings]\r\nColour=0\r\nLanguage=2\r\nTextPag=9999\r\n[DisplaySize]\r\nX=96\r\nY=32\r\n' > "$work/Config.ini"
head -c $((9999 * 80)) /dev/zero | tr '\0' ' ' > "$work/testo.txf"
# wall COMMAND...: the command's wall milliseconds, appended to $work/times.
# The clock is bash's own, read without starting a process, so that only the
# command's run is counted.
wall() {
  local started ended
  started=${EPOCHREALTIME/[.,]/}
  "$@" > /dev/null
  ended=${EPOCHREALTIME/[.,]/}
  echo $(( ended - started )) | awk '{ printf "%.2f\n", $1 / 1e3 }' >> "$work/times"
}
table="text-pages set on a 9999-page file, wall milliseconds, min / median / max of $runs runs (goal: median 20)"

: > "$work/times"
for _ in $(seq "$runs"); do wall "$tool" --version; done
figure "$table" "start-up alone (--version)" "$(spread %.2f < "$work/times")"

: > "$work/times"
for run in $(seq "$runs"); do
  wall "$tool" -C "$work" set testo.txf $((run * 601)) "Closed" "today, run $run" --align centre --effect delay-time=5
done
[ "$(wc -c < "$work/testo.txf")" = $((9999 * 80)) ] || { echo "text_pages_set: the file changed its length" >&2; exit 1; }
figure "$table" "set: one page of 16 x 4, centred, one effect" "$(spread %.2f < "$work/times")"

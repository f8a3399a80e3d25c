#!/usr/bin/env bash
# Fleets: varoctl tx of one folder alone against varoctl -C shop1 -C shop2 -C
# shop3 tx, the three folders at once, each folder with its own dispsim paced
# at 9600 baud (a 16 x 2 display of type 1, 20 text pages and 2 graphic pages,
# about 1.5 s of line). Wall seconds, min / median / max of RUNS runs (default
# 5), taken in turn. Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-5}
displays=()
trap 'for p in "${displays[@]}"; do kill "$p" 2> /dev/null; done; rm -rf "$work"' EXIT

for shop in shop1 shop2 shop3; do
  folder="$work/$shop"
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=20\r\nStartGraphPage=1\r\nEndGraphPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\nIdelay=1000\r\nSdelay=0\r\n' \
    > "$folder/Config.ini"
  head -c 960 /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  launch "$folder" --config "$folder" --pty --baud 9600
  displays+=("$pid")
  pid=
done

# timed FILE ARGS...: varoctl ARGS from the scratch folder; appends its wall seconds to FILE.
timed() {
  local file=$1 started
  shift
  started=$(date +%s%N)
  (cd "$work" && "$varoctl" --quiet "$@" > /dev/null 2> "$work/err") || { cat "$work/err" >&2; exit 1; }
  echo $(( $(date +%s%N) - started )) | awk '{ printf "%.3f\n", $1 / 1e9 }' >> "$file"
}

for _ in $(seq "$runs"); do
  timed "$work/alone" -C shop1 tx
  timed "$work/three" -C shop1 -C shop2 -C shop3 tx
done
table="Fleet, varoctl tx against dispsim at 9600 baud, wall seconds, min / median / max of $runs runs"
figure "$table" "one folder alone" "$(spread %.3f < "$work/alone")"
figure "$table" "three folders at once (-C x3)" "$(spread %.3f < "$work/three")"

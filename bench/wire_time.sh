#!/usr/bin/env bash
# Wire-time benchmark: varoctl tx and rx of 100 text pages (16 x 4, 80 bytes)
# and 20 graphic pages against dispsim pacing the line at the baud rate, with a
# 5 ms turnaround before each answer. Prints, for each family, speed and
# direction, the elapsed time, the floor (the wire time of every byte both
# ways plus the turnarounds) and their ratio. Run after a build (./run-tests).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
varoctl="$here/build/varoctl/varoctl"
dispsim="$here/build/sim/dispsim"
turnaround_ms=5
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# measure FAMILY DISPNUM SPEEDCODE BAUD
measure() {
  local folder="$work/$1-$4"
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=%s\r\nDisp%02d=Mono 4R16C        4     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=100\r\nStartGraphPage=1\r\nEndGraphPage=20\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=32\r\n[CommPort]\r\nIdelay=1000\r\nSdelay=0\r\nInitBaudRate=%s\r\nCurrBaudRate=%s\r\n' \
    "$2" "$2" "$3" "$3" > "$folder/Config.ini"
  head -c 8000 /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  head -c 20000 /dev/urandom | tr 'S' 's' > "$folder/grafiche.rdr"
  "$dispsim" --config "$folder" --pty --baud "$4" --turnaround-ms "$turnaround_ms" \
    > "$folder/dispsim.out" 2> "$folder/dispsim.err" &
  pid=$!
  for _ in $(seq 100); do [ -s "$folder/dispsim.out" ] && break; sleep 0.05; done
  printf '[Ports]\r\nCOM1=%s\r\n' "$(head -n 1 "$folder/dispsim.out")" >> "$folder/Config.ini"
  for direction in tx rx; do
    local started ended
    started=$(date +%s%N)
    (cd "$folder" && "$varoctl" "$direction" > "$direction.out") || echo "varoctl $direction failed: $(cat "$folder/$direction.out")"
    ended=$(date +%s%N)
    sleep 0.3
    read -r bytesIn bytesOut answers < <(tail -n 1 "$folder/dispsim.err" |
      sed -E 's/.* ([0-9]+) bytes in, ([0-9]+) bytes out, ([0-9]+) answers.*/\1 \2 \3/')
    awk -v family="$1" -v baud="$4" -v dir="$direction" -v ns=$((ended - started)) \
        -v bin="$bytesIn" -v bout="$bytesOut" -v answers="$answers" -v t="$turnaround_ms" 'BEGIN {
      elapsed = ns / 1e9
      floor = (bin + bout) * 10 / baud + answers * t / 1000
      printf "%-8s %6d baud  %s  elapsed %7.2f s  floor %7.2f s  ratio %.3f\n", family, baud, dir, elapsed, floor, elapsed / floor
    }'
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

measure "type 1" 1 5 9600
measure "type 1" 1 6 19200   # 38400 baud is not available to types 1 to 5
measure "legacy" 6 5 9600
measure "legacy" 6 7 38400

#!/usr/bin/env bash
# Huge inputs: how long varoctl takes to start up, and how much memory it
# takes, when Config.ini or the schedule file hold a huge line or very many
# keys. Each case runs varoctl tx in a folder whose COM1 cannot be opened (so
# only start-up and the port's refusal are timed), RUNS times; the figures are
# min / median / max of the wall time and the largest resident memory
# (/usr/bin/time, installed when missing). Run after a build (./run-tests).
# RUNS defaults to 5.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-5}
need /usr/bin/time time

base='[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=2\r\nDisplayNum=1\r\nUpdateTime=1\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=1000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n[Ports]\r\nCOM1=/nonexistent/tty\r\n'

# case NAME: a folder with the base Config.ini; the caller adds to it.
folder() {
  dir="$work/$1"
  mkdir -p "$dir"
  printf "$base" > "$dir/Config.ini"
}

# measure WHAT: RUNS runs of varoctl tx in dir.
measure() {
  local kib=0 started ended r
  : > "$work/times"
  for _ in $(seq "$runs"); do
    started=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$varoctl" tx > /dev/null 2>&1 < /dev/null || true
    ended=$(date +%s%N)
    echo $(( (ended - started) / 1000 )) | awk '{ printf "%.3f\n", $1 / 1e6 }' >> "$work/times"
    r=$(tail -n 1 "$work/rss"); [ "$r" -gt "$kib" ] && kib=$r
  done
  figure "Huge inputs: varoctl start-up, wall seconds, min / median / max of $runs runs" "$1" "$(spread %.3f < "$work/times")"
  figure "Huge inputs: varoctl start-up, the largest peak memory of $runs runs" "$1" "$((kib / 1024)) MiB"
}

folder plain
(cd "$dir" && measure "Config.ini of 300 bytes")

folder long-line
{ printf '[Junk]\r\nx='; head -c 5000000 /dev/zero | tr '\0' 'a'; printf '\r\n'; } >> "$dir/Config.ini"
(cd "$dir" && measure "Config.ini with a 5 MB line")

folder many-keys
{ printf '[Junk]\r\n'; seq 200000 | sed 's/^/k/; s/$/=1\r/'; } >> "$dir/Config.ini"
(cd "$dir" && measure "Config.ini with 200000 keys")

folder huge-line
{ printf '[Junk]\r\nx='; head -c 300000000 /dev/zero | tr '\0' 'a'; printf '\r\n'; } >> "$dir/Config.ini"
(cd "$dir" && measure "Config.ini with a 300 MB line")

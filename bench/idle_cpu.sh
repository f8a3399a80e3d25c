#!/usr/bin/env bash
# Idle CPU: the CPU time of varoctl and of varo (offscreen) while they wait for
# a display that stops answering after its first page (one full time-out of
# 3 s for the second) and for a modem that never answers, against dispsim on
# a pseudo-terminal. The figures include the program's start. Goal: at
# most 2 % of the wall time. Run after a build (./run-tests).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# folder NAME COMMSYSTEM DISPSIMARGS...: a working folder, dir, with dispsim behind COM1.
folder() {
  dir="$work/$1"
  local comm=$2
  shift 2
  mkdir -p "$dir"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\n[Modem]\r\nCommSystem=%s\r\nTelNum=0123\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=3000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' "$comm" > "$dir/Config.ini"
  "$here/build/sim/dispsim" --config "$dir" --pty "$@" > "$dir/dispsim.out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do [ -s "$dir/dispsim.out" ] && break; sleep 0.05; done
  printf '[Ports]\r\nCOM1=%s\r\n' "$(head -n 1 "$dir/dispsim.out")" >> "$dir/Config.ini"
}

stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  pid=
}

# varoctl WHAT FOLDER OPERATION
varoctl() {
  local started ended
  started=$(date +%s%N)
  # The children's user and system time, as the shell's times builtin reports them.
  local times
  times=$(cd "$2" && { "$here/build/varoctl/varoctl" "$3" > /dev/null 2>&1 || true; } && times)
  times=${times##*$'\n'}
  ended=$(date +%s%N)
  awk -v what="$1" -v t="$times" -v ns=$((ended - started)) 'BEGIN {
    gsub(/[ms]/, " ", t); split(t, p, " "); cpu = p[1] * 60 + p[2] + p[3] * 60 + p[4]; wall = ns / 1e9
    printf "varoctl  %-34s wall %6.2f s  cpu %5.3f s  %5.2f %%\n", what, wall, cpu, 100 * cpu / wall
  }'
}

folder silent 1 --stop-after-block 1
varoctl "page session, reply never comes" "$dir" tx
stop
folder modem 2 --modem --modem-silent
varoctl "modem initialisation, no answer" "$dir" dial
stop
folder gui 1 --stop-after-block 1
QT_QPA_PLATFORM=offscreen "$here/build/bench/varo_idle_cpu" "$dir" 2> /dev/null | head -n 1
stop
folder gui-modem 2 --modem --modem-silent
QT_QPA_PLATFORM=offscreen "$here/build/bench/varo_idle_cpu" "$dir" 2> /dev/null | tail -n 1
stop

#!/usr/bin/env bash
# Idle CPU: varoctl and varo (window, offscreen) while they wait for a display
# that stops answering after its first page (a full time-out of 3 s for the
# second) and for a modem that never answers, against dispsim on a
# pseudo-terminal, and varo's window at rest (its clock's tick, at most one
# wake-up a second, is all it should do). Per case, min / median / max of RUNS runs (default 5):
# CPU % of the wall time of the whole run (varoctl: the process, start-up
# included; varo: the operation), and over 1.5 s of the wait itself: CPU % of
# the wall time, wake-ups a second (voluntary context switches of all the
# process's threads) and system calls a second (strace -f -c, in runs of
# their own). Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
need strace strace
runs=${RUNS:-5}
spread="min / median / max of $runs runs"
window=1.5

# folder NAME COMMSYSTEM DISPSIMARGS...: a working folder, dir, with dispsim
# behind COM1 logging every byte to dir/log.
folder() {
  dir="$work/$1"
  local comm=$2
  shift 2
  mkdir -p "$dir"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\n[Modem]\r\nCommSystem=%s\r\nTelNum=0123\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=3000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' "$comm" > "$dir/Config.ini"
  rm -f "$dir/log"
  launch "$dir" --config "$dir" --pty --log "$dir/log" "$@"
}

# CPU nanoseconds and voluntary context switches of all threads of process $1;
# nothing when it has gone.
sample() {
  local tasks=(/proc/"$1"/task/*) ns switches
  [ -e "${tasks[0]}" ] || return 0
  ns=$(cat "${tasks[@]/%//schedstat}" 2> /dev/null | awk '{ ns += $1 } END { printf "%d", ns }')
  # Nothing when the process ended between the two reads.
  switches=$(cat "${tasks[@]/%//status}" 2> /dev/null |
    awk '/^voluntary_ctxt_switches/ { n += $2; seen = 1 } END { if (seen) print n }')
  if [ -n "$switches" ]; then echo "$ns $switches"; fi
}

# waiting WAITSFOR: whether dir/log shows that the wait has begun (page: after
# the third reply 6; modem: after the second carriage return; rest: at once).
waiting() {
  if [ "$1" = rest ]; then
    return 0
  elif [ "$1" = page ]; then
    [ "$(grep -c '^tx 06' "$dir/log" 2> /dev/null)" -ge 3 ]
  else
    [ "$(grep -c '^rx 0D' "$dir/log" 2> /dev/null)" -ge 2 ]
  fi
}

# once TRACE WAITSFOR COMMAND...: runs the command in dir and, once it waits,
# watches it for the window. Appends to dir/figures "whole-run-cpu-%
# waiting-cpu-% wake-ups/s", or to dir/syscalls the system calls a second
# when TRACE is 1. A run whose wait was not seen is left out, with a warning.
once() {
  local trace=$1 waitsFor=$2
  shift 2
  (cd "$dir" && TIMEFORMAT='%R %U %S' && time "$@" > "$dir/program.out" 2> /dev/null) 2> "$dir/time" &
  local shell=$! program= seen=
  for _ in $(seq 500); do
    program=$(pgrep -P "$shell" | head -n 1) || true
    [ -n "$program" ] && break
    sleep 0.01
  done
  for _ in $(seq 1000); do
    waiting "$waitsFor" && seen=1 && break
    sleep 0.01
  done
  if [ -z "$program" ] || [ -z "$seen" ]; then
    echo "idle_cpu: $*: the wait was not seen; run left out" >&2
    wait "$shell" || true
    return
  fi
  sleep 0.2
  if [ "$trace" = 1 ]; then
    rm -f "$dir/strace"
    timeout -s INT "$window" strace -f -c -p "$program" -o "$dir/strace" 2> "$dir/strace.err" || true
    wait "$shell" || true
    # A process that made no system call at all leaves strace nothing to count.
    if grep -q attached "$dir/strace.err"; then
      awk -v w="$window" '$NF == "total" { n = $4 } END { printf "%.0f\n", n / w }' "$dir/strace" >> "$dir/syscalls"
    else
      echo "idle_cpu: $*: strace could not watch it; run left out" >&2
    fi
    return 0
  fi
  local before after
  before=$(sample "$program")
  sleep "$window"
  after=$(sample "$program")
  wait "$shell" || true
  if [ -z "$before" ] || [ -z "$after" ]; then
    echo "idle_cpu: $*: ended before the window did; run left out" >&2
    return
  fi
  local whole
  if grep -q ' %$' "$dir/program.out"; then
    whole=$(awk '{ print $(NF - 1) }' "$dir/program.out")  # varo reports its operation
  else
    whole=$(awk '{ printf "%.3f", 100 * ($2 + $3) / $1 }' "$dir/time")
  fi
  awk -v b="$before" -v a="$after" -v w="$window" -v whole="$whole" 'BEGIN {
    split(b, x, " "); split(a, y, " ")
    printf "%s %.3f %.1f\n", whole, 100 * (y[1] - x[1]) / 1e9 / w, (y[2] - x[2]) / w
  }' >> "$dir/figures"
}

# measure NAME PROGRAM WAITSFOR COMMSYSTEM DISPSIMARGS...
measure() {
  local name=$1 program=$2 waitsFor=$3
  shift 3
  folder "$program-$waitsFor" "$@"
  touch "$dir/figures" "$dir/syscalls"
  local command=("$varoctl" tx)
  [ "$waitsFor" = modem ] && command=("$varoctl" dial)
  [ "$program" = varo ] && command=(env QT_QPA_PLATFORM=offscreen "$here/build/bench/varo_idle_cpu" "$dir" "$waitsFor")
  local args=("$@") trace
  for _ in $(seq "$runs"); do
    for trace in 0 1; do
      stop
      folder "$program-$waitsFor" "${args[@]}"
      once "$trace" "$waitsFor" "${command[@]}"
    done
  done
  stop
  figure "Idle: CPU % of the wall time, whole run, $spread" "$name" "$(cut -d ' ' -f 1 "$dir/figures" | spread %.2f)"
  figure "Idle: CPU % of the wall time while waiting, $spread" "$name" "$(cut -d ' ' -f 2 "$dir/figures" | spread %.2f)"
  figure "Idle: wake-ups a second while waiting, $spread" "$name" "$(cut -d ' ' -f 3 "$dir/figures" | spread %.0f)"
  figure "Idle: system calls a second while waiting, $spread" "$name" "$(spread %.0f < "$dir/syscalls")"
}

measure "varoctl, a block reply that never comes" varoctl page 1 --stop-after-block 1
measure "varoctl, a modem that never answers" varoctl modem 2 --modem --modem-silent
measure "varo (window), a block reply that never comes" varo page 1 --stop-after-block 1
measure "varo (window), a modem that never answers" varo modem 2 --modem --modem-silent
measure "varo (window) at rest" varo rest 1

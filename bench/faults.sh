#!/usr/bin/env bash
# Faults, timed: how long varoctl takes to end a run of 100 text pages when the
# line is lost (dispsim --listen unplugged after block 2), when the display
# falls silent after block 2, and how long it takes to refuse a port another
# program's lock holds, and to take a held port once --wait-port sees its
# program end (the lock's program ends 1 s after the start; that second is
# left out). Wall seconds of the whole varoctl, min / median / max of RUNS runs
# (default 5), with the exit status of the last run. Run after a build
# (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-5}
export VARO_LOCK_FOLDER="$work/locks"
mkdir -p "$VARO_LOCK_FOLDER"
sleeper=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$sleeper" ] && kill "$sleeper" 2>/dev/null; rm -rf "$work"' EXIT

# timed FOLDER ARGS...: varoctl in the folder; prints its wall seconds and exit status.
timed() {
  local folder=$1 started status=0
  shift
  started=$(date +%s%N)
  (cd "$folder" && "$varoctl" -q "$@" > out 2>&1) || status=$?
  awk -v s="$started" -v e="$(date +%s%N)" -v st="$status" 'BEGIN { printf "%.3f %d\n", (e - s) / 1e9, st }'
}

# measure ROW FOLDER ARGS...: RUNS timed runs; the figure of the row.
measure() {
  local row=$1 folder=$2
  shift 2
  : > "$folder/times"
  for _ in $(seq "$runs"); do timed "$folder" "$@" >> "$folder/times"; done
  figure "Faults: seconds to the end of the run, min / median / max of $runs runs" \
    "$(printf '%-44s exit %3s' "$row" "$(tail -n 1 "$folder/times" | cut -d ' ' -f 2)")" \
    "$(cut -d ' ' -f 1 "$folder/times" | spread %.3f)"
}

lost="$work/lost"
transfer_folder "$lost" 1 5
launch "$lost" --config "$lost" --listen 127.0.0.1:0 --baud 9600 --unplug-after-block 2
measure "line lost after block 2 (socket://)" "$lost" tx
stop

silent="$work/silent"
transfer_folder "$silent" 1 5
launch "$silent" --config "$silent" --pty --baud 9600 --stop-after-block 2
measure "display silent after block 2" "$silent" tx
stop

locked="$work/locked"
transfer_folder "$locked" 1 5
launch "$locked" --config "$locked" --pty --baud 9600
pts=$(head -n 1 "$locked/dispsim.out")
lock="$VARO_LOCK_FOLDER/LCK..pts_${pts##*/}"
sleep 600 &
sleeper=$!
printf '%10d\n' "$sleeper" > "$lock"
measure "port locked by a live program: refused" "$locked" tx
kill "$sleeper"
sleeper=
: > "$locked/times"
for _ in $(seq "$runs"); do
  sleep 600 &
  sleeper=$!
  printf '%10d\n' "$sleeper" > "$lock"
  (sleep 1; kill "$sleeper") &
  timed "$locked" --wait-port 30 --text-pages 1-1 --graphic-pages 0-0 tx |
    awk '{ printf "%.3f %d\n", $1 - 1, $2 }' >> "$locked/times"
  sleeper=
done
figure "Faults: seconds to the end of the run, min / median / max of $runs runs" \
  "$(printf '%-44s exit %3s' "--wait-port: lock freed, one page sent" "$(tail -n 1 "$locked/times" | cut -d ' ' -f 2)")" \
  "$(cut -d ' ' -f 1 "$locked/times" | spread %.3f)"
stop

#!/usr/bin/env bash
# Wire time: varoctl tx and rx of 100 text pages (16 x 4, 80 bytes) and 20
# graphic pages against dispsim pacing the line at the baud rate, with a
# turnaround of 0 and of 5 ms before each answer. The floor is what the line
# itself takes: every byte both ways at 10 bits, the turnarounds, and the 0.1 s
# pause every session makes before it switches to the working speed (Sdelay is
# 0, so no other pause is due). Prints the elapsed time over the floor and
# varoctl's CPU seconds (user + system) per session, as min / median / max of
# RUNS runs (default 5). SPEEDS and TURNAROUNDS keep some rows only, e.g.
# SPEEDS="19200 38400" TURNAROUNDS=0 for the two fastest lines (about 5 minutes
# instead of 17). Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-5}
speedSwitchPause=0.1

# measure NAME DISPNUM SPEEDCODE BAUD TURNAROUND_MS
measure() {
  local folder="$work/$2-$4-$5"
  transfer_folder "$folder" "$2" "$3"
  launch "$folder" --config "$folder" --pty --baud "$4" --turnaround-ms "$5"
  local sessions=0 direction
  for _ in $(seq "$runs"); do
    for direction in tx rx; do
      local times
      times=$( { TIMEFORMAT='%R %U %S'; time (cd "$folder" && "$varoctl" "$direction" > "$direction.out" 2>&1); } 2>&1 ) ||
        echo "varoctl $direction failed: $(cat "$folder/$direction.out")" >&2
      sessions=$((sessions + 1))
      # dispsim's count of the session, once its last byte has gone over the line.
      for _ in $(seq 100); do
        [ "$(grep -c 'bytes out' "$folder/dispsim.err")" -ge "$sessions" ] && break
        sleep 0.05
      done
      local counts
      counts=$(grep 'bytes out' "$folder/dispsim.err" | sed -n "${sessions}p" |
        sed -E 's/.* ([0-9]+) bytes in, ([0-9]+) bytes out, ([0-9]+) answers.*/\1 \2 \3/')
      awk -v t="$times" -v c="$counts" -v baud="$4" -v ta="$5" -v pause="$speedSwitchPause" 'BEGIN {
        split(t, s, " "); split(c, n, " ")
        floor = (n[1] + n[2]) * 10 / baud + n[3] * ta / 1000 + pause
        printf "%.4f %.3f %.2f\n", s[1] / floor, s[2] + s[3], floor
      }' >> "$folder/$direction.figures"
    done
  done
  stop
  for direction in tx rx; do
    local row
    row=$(printf '%-10s %5d %s (floor %5.2f s)' "$1" "$4" "$direction" "$(cut -d ' ' -f 3 "$folder/$direction.figures" | sort -n | head -n 1)")
    figure "Wire time, turnaround $5 ms: elapsed / floor, min / median / max of $runs runs" "$row" "$(cut -d ' ' -f 1 "$folder/$direction.figures" | spread %.3f)"
    if [ "$5" = 0 ]; then
      figure "varoctl CPU per session, user + system (s), min / median / max of $runs runs" "$(printf '%-10s %5d %s' "$1" "$4" "$direction")" \
        "$(cut -d ' ' -f 2 "$folder/$direction.figures" | spread %.2f)"
    fi
  done
}

# wanted FAMILY DISPNUM SPEEDCODE BAUD TURNAROUND: measures the row unless
# SPEEDS or TURNAROUNDS leave it out.
wanted() {
  [[ " ${SPEEDS:-9600 19200 38400} " == *" $4 "* ]] && measure "$@" || true
}

for turnaround in ${TURNAROUNDS:-0 5}; do
  wanted "types 1-5" 1 5 9600 "$turnaround"
  wanted "types 1-5" 1 6 19200 "$turnaround"  # types 1 to 5 have no 38400 baud
  wanted "legacy" 6 5 9600 "$turnaround"
  wanted "legacy" 6 7 38400 "$turnaround"
done

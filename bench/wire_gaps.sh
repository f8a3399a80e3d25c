#!/usr/bin/env bash
# Where the wire time goes: one varoctl tx and one rx of the wire-time
# benchmark (bench/wire_time.sh) against dispsim --log-times, turnaround 0,
# for the legacy family at 38400 baud and types 1 to 5 at 19200. Splits the
# elapsed time into varoctl's start-up (launch to its first byte on the
# line), the line itself (every byte at 10 bits), the pause before the speed
# switch, varoctl's turnarounds (from the display's last byte of an answer or
# block to varoctl's next byte), the rest (mostly dispsim's answers going out
# later than their time) and varoctl's exit (last byte to exit).
# Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"

# session NAME DISPNUM SPEEDCODE BAUD DIRECTION
session() {
  local folder="$work/$2-$4-$5"
  transfer_folder "$folder" "$2" "$3"
  launch "$folder" --config "$folder" --pty --baud "$4" --log "$folder/log" --log-times
  local launched ended
  launched=$(date +%s.%N)
  (cd "$folder" && "$varoctl" "$5" > "$5.out" 2>&1) || echo "varoctl $5 failed: $(cat "$folder/$5.out")" >&2
  ended=$(date +%s.%N)
  sleep 0.3
  stop
  # A byte is on the line for one byte time up to its due time; a byte that
  # dispsim wrote late reached varoctl when written.
  awk -v table="Where the time goes, $1 $4 $5, one session (s)" -v launched="$launched" -v ended="$ended" -v baud="$4" '
    function figure(row, value) { printf "%s\t%s\t%s\n", table, row, value }
    { reached = $4 > $3 ? $4 : $3
      if (NR == 1) first = $4
      else {
        gap = reached - 10 / baud - last
        if ($1 == "rx" && $2 == "1B" && !pause) pause = gap  # the speed switch mark
        else if (lastDir == "tx" && $1 == "rx") { turnarounds++; if (gap > 0) turnaround += gap; if (gap > longest) longest = gap }
      }
      last = reached; lastDir = $1 }
    END {
      figure("start-up", sprintf("%.3f", first - launched))
      figure("line, " NR " bytes", sprintf("%.3f", NR * 10 / baud))
      figure("pause before the speed switch", sprintf("%.3f", pause))
      figure("varoctl turnarounds, " turnarounds, sprintf("%.3f (longest %.4f)", turnaround, longest))
      figure("the rest: dispsim late, gaps inside blocks", sprintf("%.3f", last - first - NR * 10 / baud - pause - turnaround))
      figure("exit", sprintf("%.3f", ended - last))
      figure("elapsed", sprintf("%.3f", ended - launched))
    }' "$folder/log"
}

for direction in tx rx; do
  session legacy 6 7 38400 "$direction"
  session "types 1-5" 1 6 19200 "$direction"
done

#!/usr/bin/env bash
# varoctl show: one text page composed (two centred rows) into a 100-page text
# page file of a 16 x 4 display of type 1 and sent in its one session to dispsim
# pacing the line at 9600 baud, with a turnaround of 0. The floor is what the
# line itself takes for that session: every byte both ways at 10 bits and the
# 0.1 s pause before the speed switch (Sdelay 0). Prints the elapsed time of the
# whole program run over the floor (goal: 1.02 quiet, 1.05 under load), and
# the floor, as min / median / max of RUNS runs (default 9). Run after a build
# (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
runs=${RUNS:-9}
speedSwitchPause=0.1
baud=9600

folder="$work/sign"
transfer_folder "$folder" 1 5
launch "$folder" --config "$folder" --pty --baud "$baud"
# The clock is bash's own, read without starting a process, and varoctl starts
# in the folder without a subshell, so that only varoctl's run is counted.
cd "$folder"
for run in $(seq "$runs"); do
  started=${EPOCHREALTIME/[.,]/}
  "$varoctl" -q show --page $((run * 11)) --align centre "Closed" "run $run" > show.out 2>&1 ||
    { echo "varoctl show failed: $(cat "$folder/show.out")" >&2; exit 1; }
  ended=${EPOCHREALTIME/[.,]/}
  # dispsim's count of the session, once its last byte has gone over the line.
  for _ in $(seq 100); do
    [ "$(grep -c 'bytes out' "$folder/dispsim.err")" -ge "$run" ] && break
    sleep 0.05
  done
  grep 'bytes out' "$folder/dispsim.err" | sed -n "${run}p" |
    sed -E 's/.* ([0-9]+) bytes in, ([0-9]+) bytes out.*/\1 \2/' |
    awk -v us=$((ended - started)) -v baud="$baud" -v pause="$speedSwitchPause" '{
      floor = ($1 + $2) * 10 / baud + pause
      printf "%.4f %.3f\n", us / 1e6 / floor, floor
    }' >> "$work/figures"
done
stop
cd "$here"
[ "$(wc -c < "$folder/testo.txf")" = 8000 ] || { echo "varoctl_show: the text page file changed its length" >&2; exit 1; }
table="varoctl show of one page at 9600 baud against dispsim, min / median / max of $runs runs (goal: 1.02 quiet)"
figure "$table" "elapsed / floor of the one-page session" "$(cut -d ' ' -f 1 "$work/figures" | spread %.3f)"
figure "$table" "floor (s)" "$(cut -d ' ' -f 2 "$work/figures" | spread %.3f)"

#!/usr/bin/env bash
# Fleets: varoctl -C shop1 -C shop2 -C shop3 tx runs the three folders' sessions
# at the same time, each with its own dispsim paced at 9600 baud, and finishes
# in about the time of the slowest, not their sum; folders that reach one
# device (a link and its device, a server's name and its address) run one
# after the other; a member that fails stops no other; the worst status is the
# fleet's; Ctrl-C ends every member. The third argument names the case to run;
# each runs as a test of its own.
set -u
varoctl=$(realpath "$1")
dispsim=$(realpath "$2")
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"
cd "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT

# sign NAME DEVICE: a folder for a 16 x 2 display of type 1 whose COM1 is DEVICE,
# with 20 text pages and 2 graphic pages: about 1.5 s at 9600 baud.
sign() {
  mkdir -p "$work/$1"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=20\r\nStartGraphPage=1\r\nEndGraphPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\nIdelay=1000\r\nSdelay=0\r\n[Ports]\r\nCOM1=%s\r\n' \
    "$2" > "$work/$1/Config.ini"
  head -c 960 /dev/urandom | tr 'S' 's' > "$work/$1/testo.txf"
}

# display NAME ARGS...: dispsim paced at 9600 baud behind the link $work/NAME,
# its bytes logged in $work/NAME.log.
display() {
  local name=$1
  shift
  "$dispsim" --config "$work/shop1" --pty --baud 9600 --link "$work/$name" --log "$work/$name.log" "$@" \
    > "$work/$name.out" 2> "$work/$name.err" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -L "$work/$name" ] && break
    sleep 0.05
  done
}

# run ARGS...: varoctl from $work; sets status, out, err and ms (milliseconds).
run() {
  local started=$(date +%s%N)
  timeout 120 "$varoctl" "$@" > "$work/out" 2> "$work/err"
  status=$?
  ms=$(( ($(date +%s%N) - started) / 1000000 ))
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# row FOLDER DEVICE STATUS OUTCOME ERRORS [FAILED]: the summary row is there.
row() {
  grep -qE "^$1 +$2 +$3 +$4 +$5 +[0-9]+\.[0-9]{2}${6:+ +$6}\$" "$work/out" || fail "no row '$*' in: $out"
}

for n in 1 2 3; do sign "shop$n" "$work/dev$n"; done
for n in 1 2 3; do display "dev$n"; done

at_once() {
  # Alone, then all three at once.
  run -C shop1 -q tx
  [ "$status" = 0 ] || fail "shop1 alone: exit $status: $err"
  alone=$ms
  run -C shop1 -C shop2 -C shop3 tx
  [ "$status" = 0 ] || fail "fleet: exit $status: $out $err"
  for n in 1 2 3; do row "shop$n" "$work/dev$n" 0 completed 0; done
  grep -qxE "fleet: 3 folders in [0-9]+\.[0-9]{2} s, exit status 0" "$work/out" || fail "fleet: no last line: $out"
  for n in 1 2 3; do
    grep -qxE "varoctl: shop$n: completed, exit status 0, [0-9.]+ s" "$work/err" || fail "fleet: standard error: $err"
  done
  echo "one folder alone: $alone ms; three at once: $ms ms"
  # Three one after the other would take three times as long as one; at the same
  # time they take about as long as one. The bound leaves room for a loaded machine.
  [ "$ms" -lt $((alone * 2)) ] || fail "fleet: $ms ms for three folders of $alone ms each"
}

mixed_fleet() {
  # Two folders on one device (a link and the device it leads to) run one after
  # the other, a failing member stops no other, and the worst status is the fleet's.
  sign same "$(readlink "$work/dev1")"
  display silent --silent
  sign quiet "$work/silent"
  printf '# the shops of the north\nshop1\n  same   # the shop window, on the same line\n\nquiet\nnowhere\n' > "$work/fleet.txt"
  run --fleet fleet.txt -C shop2 --log session.log tx
  [ "$status" = 66 ] || fail "mixed fleet: exit $status: $out $err"
  row "$work/shop1" "$work/dev1" 0 completed 0
  # Both complete: a second varoctl on a device in use is refused ("COM port in use by varoctl").
  row "$work/same" "$(readlink "$work/dev1")" 0 completed 0
  row "$work/quiet" "$work/silent" 2 "ended early" 0 "Display not answering"
  row "$work/nowhere" - 66 "no Config.ini" 0 "cannot work in $work/nowhere: no such folder"
  row shop2 "$work/dev2" 0 completed 0
  grep -qxF "$work/quiet: varoctl: tx ended early: Display not answering" "$work/err" ||
    fail "mixed fleet: the member's messages: $err"
  for folder in shop1 same quiet shop2; do
    grep -qF "= address: display 01" "$work/$folder/session.log" || fail "mixed fleet: no log in $folder"
  done
}

one_server_two_names() {
  # Two spellings of one device server, by name and by address, are one device:
  # their folders run one after the other (at once, one would find it busy).
  "$dispsim" --config "$work/shop1" --listen 127.0.0.1:0 --baud 9600 > "$work/server.out" 2> "$work/server.err" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/server.out" ] && break
    sleep 0.05
  done
  server_port=$(head -n 1 "$work/server.out")
  server_port=${server_port##*:}
  sign by-address "socket://127.0.0.1:$server_port"
  sign by-name "socket://localhost:$server_port"
  run -C by-address -C by-name tx
  [ "$status" = 0 ] || fail "one server by two names: exit $status: $out $err"
  row by-address "socket://127.0.0.1:$server_port" 0 completed 0
  row by-name "socket://localhost:$server_port" 0 completed 0
}

timeout_over_the_fleet() {
  # --timeout limits the whole fleet, not each folder: two folders on one
  # device, each about 1.5 s, and 1 s for both: the first ends at the limit,
  # the second never starts.
  sign shop1-again "$work/dev1"
  run -C shop1 -C shop1-again --timeout 1 tx
  [ "$status" = 124 ] || fail "timeout over the fleet: exit $status: $out $err"
  [ "$ms" -lt 2500 ] || fail "timeout over the fleet: took $ms ms"
  grep -qE "^shop1 +$work/dev1 +124 +timed out " "$work/out" || fail "timeout over the fleet: first folder: $out"
  row shop1-again "$work/dev1" 124 "timed out" 0 "not started: timed out"
}

lost_line_in_a_fleet() {
  # A member whose device server closes the connection in mid-session ends
  # with the lost line's status, 69; the other member completes.
  "$dispsim" --config "$work/shop1" --listen 127.0.0.1:0 --baud 9600 --unplug-after-block 2 \
    > "$work/unplugging.out" 2> "$work/unplugging.err" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/unplugging.out" ] && break
    sleep 0.05
  done
  local server
  server=$(head -n 1 "$work/unplugging.out")
  sign unplugged "$server"
  run -C shop1 -C unplugged tx
  [ "$status" = 69 ] || fail "lost line in a fleet: exit $status: $out $err"
  row shop1 "$work/dev1" 0 completed 0
  grep -qE "^unplugged +$server +69 +line lost +0 " "$work/out" || fail "lost line in a fleet: no row: $out"
  grep -qF "unplugged: varoctl: tx: COM1 ($server): the line was lost: " "$work/err" ||
    fail "lost line in a fleet: the member's message: $err"
}

json() {
  run -C shop1 -C shop2 --json -q tx
  [ "$status" = 0 ] || fail "fleet json: exit $status: $err"
  sed -E 's/"elapsed_seconds":[0-9.e+-]+/"elapsed_seconds":0/g' "$work/out" > "$work/json"
  grep -qE '^\{"elapsed_seconds":0,"exit_status":0,"fleet":\[\{"device":"'$work/dev1'","elapsed_seconds":0,"exit_status":0,"folder":"'$work/shop1'","result":\{"device":"'$work/dev1'",.*"operation":"tx","outcome":"completed",' \
    "$work/json" || fail "fleet json: $(cat "$work/json")"
}

usage_errors() {
  # Usage errors of a fleet send nothing.
  run -C shop1 -C ./shop1 tx
  [ "$status" = 64 ] && [ "$(head -n 1 "$work/err")" = "varoctl: ./shop1 is named twice in the fleet" ] ||
    fail "a folder twice: exit $status: $err"
  run -C shop1 -C shop2 --log "$work/one.log" tx
  [ "$status" = 64 ] || fail "one log for a fleet: exit $status: $err"
  run --fleet "$work/no-such-list" tx
  [ "$status" = 64 ] && [ "$(head -n 1 "$work/err")" = "varoctl: --fleet $work/no-such-list: No such file or directory" ] ||
    fail "no fleet file: exit $status: $err"
}

lines_as_members_end() {
  # A member's lines are on standard error (a file: stamped) when it ends, not
  # when the fleet does.
  VARO_TIMESTAMPS=1 "$varoctl" -C shop1 -C nowhere tx > "$work/out" 2> "$work/err" &
  fleet=$!
  for _ in $(seq 40); do
    grep -q "varoctl: nowhere: .*exit status 66" "$work/err" && break
    sleep 0.05
  done
  kill -0 "$fleet" 2> /dev/null || fail "lines as members end: the fleet ended first"
  grep -qE "^[0-9-]+ [0-9:.]+ varoctl: nowhere: .*exit status 66" "$work/err" ||
    fail "lines as members end: not there while shop1 runs: $(cat "$work/err")"
  wait "$fleet"
}

ctrl_c() {
  # Ctrl-C ends every member (each hangs up or ends its session) and the fleet with 130.
  "$varoctl" -C shop1 -C shop2 -C shop3 -q tx > "$work/out" 2> "$work/err" &
  fleet=$!
  # The signal goes as soon as every member's session has reached its display.
  for _ in $(seq 600); do
    grep -q "^rx " "$work/dev1.log" && grep -q "^rx " "$work/dev2.log" && grep -q "^rx " "$work/dev3.log" && break
    sleep 0.05
  done 2> /dev/null
  sent=$(date +%s%N)
  kill -INT "$fleet"
  wait "$fleet"
  status=$?
  seconds=$(( ($(date +%s%N) - sent) / 1000000000 ))
  [ "$status" = 130 ] || fail "Ctrl-C: exit $status: $(cat "$work/out" "$work/err")"
  [ "$seconds" -le 5 ] || fail "Ctrl-C: took $seconds s"
  for n in 1 2 3; do row "shop$n" "$work/dev$n" 130 cancelled 0; done
}

finish_case "fleets" "$case_name"

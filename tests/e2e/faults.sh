#!/usr/bin/env bash
# Faults survived: varoctl against a dispsim that falls silent in mid-session,
# is unplugged or killed, sends a bad block, sends garbage between blocks or
# answers too late. Every session ends within its time-outs (a silent display
# after three blocks without an answer, a lost line at once), counts its failed
# blocks and writes every page received whole, and the next session works.
# The third argument names the case to run; each runs as a test of its own.
set -u
varoctl=$1
dispsim=$2
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"

# start NAME ARGS...: a working folder for a 16 x 2 display of type 1 with five
# text pages, and dispsim behind COM1 (a pseudo-terminal, or TCP with --listen).
start() {
  folder="$work/$1"
  shift
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=5\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=1000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' > "$folder/Config.ini"
  head -c 240 /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  local transport=--pty
  if [ "${1:-}" = --listen ]; then
    transport="--listen 127.0.0.1:0"
    shift
  fi
  launch "$folder" $transport "$@"
}

# run OPERATIONS...: varoctl in the folder; sets status, seconds and out.
run() {
  local started=$(date +%s%N)
  (cd "$folder" && timeout 60 "$varoctl" "$@" > out 2>&1)
  status=$?
  seconds=$(( ($(date +%s%N) - started) / 1000000000 ))
  out=$(cat "$folder/out")
}

# expect NAME STATUS MAXSECONDS TEXT. The time limits leave room for a loaded
# machine; what they catch is a wait of a time-out for every missing byte.
expect() {
  [ "$status" = "$2" ] || fail "$1: exit $status, expected $2: $out"
  [ "$seconds" -le "$3" ] || fail "$1: took $seconds s"
  grep -qF "$4" <<< "$out" || fail "$1: no '$4' in: $out"
}

silent_mid_session() {
  # Silent after the second page: three pages time out, the display is given
  # up, and the chain stops there.
  start silent --stop-after-block 2
  run tx tx
  expect "silent mid-session" 2 15 "varoctl: tx ended early: Display not answering"
  grep -qF "  Display not answering; failed: text pages 3 to 5" <<< "$out" || fail "silent mid-session: panel: $out"
  [ "$(grep -c "Display not answering" <<< "$out")" = 2 ] || fail "silent mid-session: a second tx ran: $out"
  stop
}

silent_while_receiving() {
  # The same when receiving: the two pages that came are written, the three
  # that did not keep what the file held, and are named.
  start silent-rx --stop-after-block 2
  cp "$folder/testo.txf" "$folder/before.txf"
  run rx
  expect "silent while receiving" 2 15 "varoctl: rx ended early: Display not answering"
  grep -qF "  Display not answering; failed: text pages 3 to 5" <<< "$out" ||
    fail "silent while receiving: failed pages not named: $out"
  grep -qF "varoctl: rx failed: text pages 3 to 5" <<< "$out" || fail "silent while receiving: nothing on stderr: $out"
  grep -qxF "varoctl: rx: not received, the local pages kept: text pages 3 to 5 (no answer)" <<< "$out" ||
    fail "silent while receiving: why not told: $out"
  [ "$(stat -c %s "$folder/testo.txf")" = 240 ] || fail "silent while receiving: not five pages"
  [ "$(head -c 96 "$folder/testo.txf" | tr -d ' ' | wc -c)" = 0 ] || fail "silent while receiving: pages 1-2 not received"
  cmp -s <(tail -c 144 "$folder/testo.txf") <(tail -c 144 "$folder/before.txf") ||
    fail "silent while receiving: pages 3-5 changed"
  stop
}

# one_loss_message NAME OPERATION: the lost line named once on standard error,
# with the port, the device and the system's reason, and on the panel; no
# block line after it.
one_loss_message() {
  local device
  device=$(head -n 1 "$folder/dispsim.out")
  [ "$(grep -c "^varoctl: .*the line was lost" <<< "$out")" = 1 ] || fail "$1: not one message: $out"
  grep -qE "^varoctl: $2: COM1 \($device\): the line was lost: (The serial device server closed the connection|Broken pipe|Connection reset by peer)$" <<< "$out" ||
    fail "$1: message: $out"
  grep -qE "^  COM1 \($device\): the line was lost" <<< "$out" || fail "$1: not on the panel: $out"
  sed -n '/the line was lost/,$p' <<< "$out" | grep -q "varoctl: $2 text page" && fail "$1: block lines after the loss: $out"
  return 0
}

unplugged() {
  # Unplugged after the second page (the connection closes): the session ends
  # at once with one message and its own status, and the next run connects again.
  start unplugged --listen --unplug-after-block 2
  run tx tx
  expect "unplugged" 69 10 "the line was lost"
  one_loss_message unplugged tx
  grep -qF "varoctl: tx text page 2 OK" <<< "$out" || fail "unplugged: the blocks before: $out"
  stop
}

server_killed() {
  # The device server killed in the middle of a receive of 60 pages: one
  # message, exit 69, and every page not received whole keeps its local bytes.
  start killed --listen --baud 9600
  sed -i 's/EndTextPage=5/EndTextPage=60/' "$folder/Config.ini"
  head -c $((48 * 60)) /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  cp "$folder/testo.txf" "$folder/before.txf"
  (cd "$folder" && exec timeout 60 "$varoctl" rx > out 2>&1) &
  local program=$!
  for _ in $(seq 400); do
    grep -qF "rx text page 5 " "$folder/out" 2> /dev/null && break
    sleep 0.05
  done
  kill -9 "$pid"
  wait "$pid" 2> /dev/null
  wait "$program"
  status=$?
  out=$(cat "$folder/out")
  [ "$status" = 69 ] || fail "server killed: exit $status: $out"
  one_loss_message "server killed" rx
  local received
  received=$(grep -c "varoctl: rx text page [0-9]* OK" <<< "$out")
  [ "$received" -lt 60 ] || fail "server killed: every page came: $out"
  cmp -s <(tail -c $((48 * (60 - received))) "$folder/testo.txf") \
    <(tail -c $((48 * (60 - received))) "$folder/before.txf") || fail "server killed: pages not received changed"
  pid=
}

corrupt_block_received() {
  # A block with a wrong checksum in a receive: refused, named, and the local
  # page keeps its bytes; the pages around it are written.
  start corrupt --corrupt-sent-block 3
  cp "$folder/testo.txf" "$folder/before.txf"
  run rx
  expect "corrupt block" 1 15 "varoctl: rx failed: text page 3"
  grep -qxF "varoctl: rx: not received, the local pages kept: text page 3 (checksum wrong)" <<< "$out" ||
    fail "corrupt block: why not told: $out"
  cmp -s <(head -c 144 "$folder/testo.txf" | tail -c 48) <(head -c 144 "$folder/before.txf" | tail -c 48) ||
    fail "corrupt block: local page 3 changed"
  cmp -s <(head -c 48 "$folder/testo.txf") <(head -c 48 "$folder/before.txf") &&
    fail "corrupt block: page 1 not received"
  stop
}

garbage_between_blocks() {
  # Stray bytes after each reply: counted as failed blocks; the next session
  # starts clean.
  start garbage --garbage
  run tx
  expect "garbage between blocks" 1 20 "Error(s)"
  run tx
  expect "garbage, next session" 1 20 "Display in RX mode"
  stop
}

late_answers() {
  # Answers that come after the time-out: the opening gives up within its second.
  start late --turnaround-ms 1500
  run tx
  expect "late answers" 2 10 "  Display not answering"
  stop
}

finish_case "faults survived" "$case_name"

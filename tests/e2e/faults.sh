#!/usr/bin/env bash
# Faults survived: varoctl against a dispsim that falls silent in mid-session,
# is unplugged, sends garbage between blocks or answers too late. Every session
# ends within its time-outs, counts its failed blocks and writes every received
# page, and the next session in the same program works. The third argument
# names the case to run; each runs as a test of its own.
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
  # Silent after the second page: three pages time out in each of two sessions.
  start silent --stop-after-block 2
  run tx tx
  expect "silent mid-session" 1 30 "DISPLAY  1   3 Error(s)"
  stop
}

silent_while_receiving() {
  # The same when receiving: the two pages that came are written, the three
  # that did not keep what the file held, and are named.
  start silent-rx --stop-after-block 2
  cp "$folder/testo.txf" "$folder/before.txf"
  run rx
  expect "silent while receiving" 1 30 "DISPLAY  1   3 Error(s)"
  grep -qF "  Failed: text pages 3 to 5" <<< "$out" || fail "silent while receiving: failed pages not named: $out"
  grep -qF "varoctl: rx failed: text pages 3 to 5" <<< "$out" || fail "silent while receiving: nothing on stderr: $out"
  [ "$(stat -c %s "$folder/testo.txf")" = 240 ] || fail "silent while receiving: not five pages"
  [ "$(head -c 96 "$folder/testo.txf" | tr -d ' ' | wc -c)" = 0 ] || fail "silent while receiving: pages 1-2 not received"
  cmp -s <(tail -c 144 "$folder/testo.txf") <(tail -c 144 "$folder/before.txf") ||
    fail "silent while receiving: pages 3-5 changed"
  stop
}

unplugged() {
  # Unplugged after the second page (the connection closes): the rest fail at
  # once, and the next session connects again.
  start unplugged --listen --unplug-after-block 2
  run tx tx
  expect "unplugged" 1 20 "DISPLAY  1   3 Error(s)"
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

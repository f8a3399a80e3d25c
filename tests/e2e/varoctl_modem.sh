#!/usr/bin/env bash
# varoctl dial tx hangup against dispsim's Hayes modem on a pseudo-terminal:
# dialling, a transfer over the connection, hanging up; and a modem that
# does not answer. The third argument names the case to run; each runs as a
# test of its own.
set -u
varoctl=$1
dispsim=$2
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"

# start FOLDER ARGS...: a modem-line working folder with dispsim behind COM1.
start() {
  local folder=$1
  shift
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=2\r\nTelNum=0123\r\nTonePulse=2\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=1000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' > "$folder/Config.ini"
  launch "$folder" --pty --modem --dump-text "$folder/display.txf" "$@"
}

dial_tx_hangup() {
  folder="$work/connect"
  start "$folder"
  head -c 96 /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  (cd "$folder" && "$varoctl" dial tx hangup > out 2>&1) || fail "dial tx hangup: exit $?: $(cat "$folder/out")"
  grep -q "Modem Disabled" "$folder/out" || fail "no hang-up: $(cat "$folder/out")"
  stop
  cmp -s "$folder/testo.txf" "$folder/display.txf" || fail "the display did not get the pages"
}

silent_modem() {
  folder="$work/silent"
  start "$folder" --modem-silent
  (cd "$folder" && timeout 20 "$varoctl" dial tx > out 2>&1)
  status=$?
  [ "$status" = 2 ] || fail "silent modem: exit $status"
  grep -q "Modem not ready" "$folder/out" || fail "silent modem: $(cat "$folder/out")"
  stop
}

finish_case "varoctl over the modem" "$case_name"

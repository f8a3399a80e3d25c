#!/usr/bin/env bash
# Lock files as the serial tools write them, with varoctl against dispsim on a
# pseudo-terminal: a live program's lock (minicom's "%10d\n", here a sleep's)
# refuses the port by the device's name and by a link's (the message names the
# device the link leads to), is left as it was,
# and nothing is sent; a stale lock is removed with a note; varoctl's own lock
# holds its number as minicom writes it and is gone after a normal end, a
# SIGTERM, and a second SIGTERM that ends it at once. The lock folder is the
# test's own (VARO_LOCK_FOLDER), so the machine's /run/lock is left alone.
set -u
varoctl=$(realpath "$1")
dispsim=$(realpath "$2")
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"
sleeper=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$sleeper" ] && kill "$sleeper" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

export VARO_LOCK_FOLDER="$work/locks"
mkdir "$VARO_LOCK_FOLDER"
folder="$work/sign"
mkdir "$folder"
# config COMMSYSTEM: the Config.ini of a 16 x 2 display of type 1 with 40 text
# pages, on a direct line (1) or a modem line (2).
config() {
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=40\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=%s\r\nTelNum=0123\r\nTonePulse=2\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=1000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' "$1"
}
config 1 > "$folder/Config.ini"
head -c $((48 * 40)) /dev/urandom | tr 'S' 's' > "$folder/testo.txf"

# run ARGS...: varoctl in the folder; sets status, out and err.
run() {
  (cd "$folder" && timeout 120 "$varoctl" -q "$@" > out 2> err)
  status=$?
  out=$(cat "$folder/out")
  err=$(cat "$folder/err")
}

# direct_line: dispsim on a pseudo-terminal for the folder; sets pts, lock and a
# by-id link to the pseudo-terminal.
direct_line() {
  launch "$folder" --pty --baud 9600 --log "$folder/bytes.log"
  pts=$(head -n 1 "$folder/dispsim.out")
  lock="$VARO_LOCK_FOLDER/LCK..pts_${pts##*/}"
  ln -s "$pts" "$work/usb-FTDI_FT232R_USB_UART_A1-if00-port0"
}

# minicom PID: the lock file minicom writes for the pseudo-terminal.
minicom() { printf '%10d\n' "$1" > "$lock"; }

# --- another program's lock ------------------------------------------------------

another_programs_lock() {
  direct_line
  sleep 600 &
  sleeper=$!
  minicom "$sleeper"
  cp "$lock" "$work/minicom.lock"
  for device in "$pts" "$work/usb-FTDI_FT232R_USB_UART_A1-if00-port0"; do
    run --device "$device" tx
    [ "$status" = 2 ] || fail "live lock, $device: exit $status: $out $err"
    [ "$err" = "varoctl: cannot open COM1 ($device): COM port in use by sleep (process $sleeper): $pts" ] ||
      fail "live lock, $device: standard error: $err"
    cmp -s "$lock" "$work/minicom.lock" || fail "live lock, $device: the lock file changed: $(od -c "$lock")"
  done
  [ ! -s "$folder/bytes.log" ] || ! grep -q '^rx ' "$folder/bytes.log" || fail "live lock: bytes were sent: $(cat "$folder/bytes.log")"

  # The program ends: its lock is stale, removed with a note, and the run completes.
  kill "$sleeper"
  wait "$sleeper" 2>/dev/null
  run tx
  [ "$status" = 0 ] || fail "stale lock: exit $status: $out $err"
  [ "$err" = "varoctl: removed the stale lock file $lock of $pts (process $sleeper has ended)" ] ||
    fail "stale lock: standard error: $err"
  [ ! -e "$lock" ] || fail "after a normal end: the lock file is still there"
  sleeper=
  printf 'garbage\n' > "$lock"
  run tx
  [ "$status" = 0 ] && [ "$err" = "varoctl: removed the stale lock file $lock of $pts (it names no process)" ] ||
    fail "unreadable lock: exit $status: $err"
}

# --- waiting for the port ---------------------------------------------------------

wait_for_the_port() {
  # --wait-port: a port another program holds is waited for, and taken as soon
  # as that program has ended; a wait that runs out fails as no wait does
  # (exit 2, nothing sent), and --timeout ends the wait with exit 124.
  direct_line
  sleep 600 &
  sleeper=$!
  minicom "$sleeper"
  local started=$(date +%s%N)
  run --wait-port 0.5 tx
  local took=$(( ($(date +%s%N) - started) / 1000000 ))
  [ "$status" = 2 ] || fail "wait runs out: exit $status: $err"
  [ "$took" -ge 500 ] || fail "wait runs out: gave up after $took ms"
  grep -qF "COM port in use by sleep (process $sleeper): $pts; waiting up to 0.5 s" <<< "$err" ||
    fail "wait runs out: standard error: $err"
  run --wait-port 10 --timeout 0.5 tx
  [ "$status" = 124 ] && grep -qF "varoctl: timed out after 0.5 s" <<< "$err" ||
    fail "timeout while waiting: exit $status: $err"
  ! grep -q '^rx ' "$folder/bytes.log" || fail "waiting: bytes were sent: $(cat "$folder/bytes.log")"
  (sleep 0.5; kill "$sleeper") &
  started=$(date +%s%N)
  run --wait-port 10 tx
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  [ "$status" = 0 ] || fail "port freed while waiting: exit $status: $out $err"
  [ "$took" -lt 8000 ] || fail "port freed while waiting: took $took ms"
  grep -qF "removed the stale lock file $lock" <<< "$err" || fail "port freed while waiting: standard error: $err"
  sleeper=
}

# --- varoctl's own lock ----------------------------------------------------------

# start: varoctl tx in the background, once it has sent its first bytes; sets program.
start() {
  : > "$folder/bytes.log"
  (cd "$folder" && exec "$varoctl" -q tx > out 2> err) &
  program=$!
  for _ in $(seq 200); do
    grep -q '^rx ' "$folder/bytes.log" 2>/dev/null && break
    sleep 0.05
  done
}

own_lock() {
  direct_line
  start
  [ "$(cat "$lock" 2>/dev/null)" = "$(printf '%10d' "$program")" ] ||
    fail "while running: the lock file is not varoctl's: $(od -c "$lock" 2>&1)"
  kill -TERM "$program"
  wait "$program"
  status=$?
  [ "$status" = 130 ] || fail "SIGTERM: exit $status: $(cat "$folder/err")"
  [ ! -e "$lock" ] || fail "after SIGTERM: the lock file is still there"
  sleep 0.3
}

# A second signal ends varoctl at once, here while it hangs up a modem after
# the first: its lock goes with it.
second_sigterm_over_a_modem() {
  modem="$work/modem"
  mkdir "$modem"
  config 2 > "$modem/Config.ini"
  cp "$folder/testo.txf" "$modem/"
  launch "$modem" --pty --modem --baud 9600 --log "$modem/bytes.log"
  pts=$(head -n 1 "$modem/dispsim.out")
  lock="$VARO_LOCK_FOLDER/LCK..pts_${pts##*/}"
  (cd "$modem" && exec "$varoctl" -q dial tx hangup > out 2> err) &
  program=$!
  for _ in $(seq 200); do
    grep -qx 'rx FF' "$modem/bytes.log" 2>/dev/null && break
    sleep 0.05
  done
  kill -TERM "$program"
  sleep 0.3
  kill -TERM "$program"
  wait "$program"
  status=$?
  [ "$status" = 143 ] || fail "two SIGTERMs: exit $status: $(cat "$modem/err")"
  [ ! -e "$lock" ] || fail "after two SIGTERMs: the lock file is still there"
}

finish_case "lock files" "$case_name"

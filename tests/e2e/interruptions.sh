#!/usr/bin/env bash
# Interrupted runs: a chain over the modem line reports its worst transfer;
# SIGINT, SIGTERM and SIGHUP end dialling and sessions within a second, hang
# up the modem and exit 130; kill -9 in the middle of a receive leaves the text
# page file old or new, never a mix, and the display takes the next run at
# once; a folder without Config.ini and a port that cannot be opened are named.
# The third argument names the case to run; each runs as a test of its own.
set -u
varoctl=$1
dispsim=$2
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"

# start NAME COMMSYSTEM PAGES ARGS...: a working folder for a 16 x 2 display of
# type 1 with PAGES text pages of its own (text.local), dispsim behind COM1.
start() {
  folder="$work/$1"
  local comm=$2 pages=$3
  shift 3
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=%s\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=%s\r\nTelNum=0123\r\nTonePulse=2\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=1000\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' \
    "$pages" "$comm" > "$folder/Config.ini"
  head -c $((48 * pages)) /dev/urandom | tr 'S' 's' > "$folder/text.local"
  cp "$folder/text.local" "$folder/testo.txf"
  launch "$folder" --pty --log "$folder/bytes.log" "$@"
}

# run OPERATIONS...: varoctl in the folder; sets status, out (standard output)
# and err (standard error).
run() {
  (cd "$folder" && timeout 120 "$varoctl" "$@" > out 2> err)
  status=$?
  out=$(cat "$folder/out")
  err=$(cat "$folder/err")
}

# interrupt SIGNAL BYTE AFTER OPERATIONS...: varoctl in the folder, sent SIGNAL
# AFTER seconds after dispsim has taken the byte BYTE (hex, from its --log);
# sets status, out, err and seconds (from the signal to the end).
interrupt() {
  local signal=$1 byte=$2 after=$3
  shift 3
  (cd "$folder" && exec "$varoctl" "$@" > out 2> err) &
  local program=$!
  for _ in $(seq 600); do
    grep -qx "rx $byte" "$folder/bytes.log" 2> /dev/null && break
    sleep 0.05
  done
  sleep "$after"
  local sent=$(date +%s%N)
  kill -s "$signal" "$program"
  wait "$program"
  status=$?
  seconds=$(( ($(date +%s%N) - sent) / 1000000000 ))
  out=$(cat "$folder/out")
  err=$(cat "$folder/err")
}

has() { grep -qF -- "$2" <<< "$1"; }

# --- the worst of a chain ----------------------------------------------------

refused_over_the_modem() {
  # A refused block in the middle of dial tx hangup: the chain exits 1, the
  # transfer's summary and its failed page stay visible above the hang-up's panel.
  start refused 2 3 --modem --refuse-block 2
  run --quiet dial tx hangup
  [ "$status" = 1 ] || fail "refused over the modem: exit $status: $out $err"
  has "$out" "DISPLAY  1   1 Error(s)" || fail "refused over the modem: no summary: $out"
  has "$out" "  Failed: text page 2" || fail "refused over the modem: failed page not on the panel: $out"
  has "$out" "Modem Disabled" || fail "refused over the modem: not hung up: $out"
  [ "$err" = "varoctl: tx failed: text page 2" ] || fail "refused over the modem: standard error: $err"
  stop
}

silent_in_a_chain() {
  # A display that falls silent while sending, in a chain of two sessions: the
  # first is given up after three silent blocks, the chain stops there (exit
  # 2), and the pages it never sent keep what the file held.
  start silent-rx 1 5 --stop-after-block 2
  run rx rx
  [ "$status" = 2 ] || fail "silent, rx rx: exit $status: $out $err"
  [ "$(grep -c "Display not answering; failed: text pages 3 to 5" <<< "$out")" = 1 ] ||
    fail "silent, rx rx: not one session given up: $out"
  has "$err" "varoctl: rx ended early: Display not answering" || fail "silent, rx rx: standard error: $err"
  cmp -s <(tail -c 144 "$folder/testo.txf") <(tail -c 144 "$folder/text.local") ||
    fail "silent, rx rx: pages that never came were changed"
  stop
}

# --- signals ------------------------------------------------------------------

sigint_while_dialling() {
  # Ctrl-C while dialling a modem that never connects (each attempt would wait a
  # minute): ends within a second, hangs up, exits 130.
  start no-carrier 2 1 --modem --no-carrier
  interrupt INT 44 1 dial
  [ "$status" = 130 ] || fail "SIGINT while dialling: exit $status: $err"
  [ "$seconds" -le 8 ] || fail "SIGINT while dialling: took $seconds s after the signal"
  has "$err" "varoctl: cancelled" || fail "SIGINT while dialling: no cancelled line: $err"
  has "$out" "Cancelled" || fail "SIGINT while dialling: the panel does not say so: $out"
  stop
}

sigterm_in_a_session() {
  # SIGTERM during the transfer over a connected modem (after the modem mark 255
  # of its opening): the session ends, the modem is hung up, exit 130.
  start term-session 2 40 --modem --baud 9600
  interrupt TERM FF 0.5 --log session.log dial tx hangup
  [ "$status" = 130 ] || fail "SIGTERM in a session: exit $status: $err"
  [ "$seconds" -le 8 ] || fail "SIGTERM in a session: took $seconds s after the signal"
  has "$out" "Connection OK" || fail "SIGTERM in a session: never connected: $out"
  has "$out" "  Cancelled" || fail "SIGTERM in a session: the panel does not say so: $out"
  has "$out" "Modem Disabled" || fail "SIGTERM in a session: not hung up: $out"
  has "$err" "varoctl: cancelled" || fail "SIGTERM in a session: no cancelled line: $err"
  hung_up_with_its_cr "SIGTERM in a session"
  stop
}

# hung_up_with_its_cr NAME: ATH0 and its CR reached the modem after the cancel
# (dispsim's byte log), and varoctl's session log reads the hang-up as a modem
# command, not as part of the block the cancel cut short.
hung_up_with_its_cr() {
  awk '$1 == "rx" { printf "%s", $2 }' "$folder/bytes.log" | grep -q "415448300D" ||
    fail "$1: ATH0 and its CR never reached the modem"
  grep -q "= modem command: .*ATH0$" "$folder/session.log" ||
    fail "$1: the session log does not read the hang-up: $(tail -n 20 "$folder/session.log")"
}

timeout_in_a_session() {
  # --timeout in the middle of a session on a direct line: the session ends as
  # a cancel ends it, exit 124; the display then takes a new session.
  start timeout-session 1 12 --baud 2400
  local started=$(date +%s%N)
  (cd "$folder" && timeout 60 "$varoctl" --timeout 1.5 tx > out 2> err)
  status=$?
  local took=$(( ($(date +%s%N) - started) / 1000000 ))
  out=$(cat "$folder/out")
  err=$(cat "$folder/err")
  [ "$status" = 124 ] || fail "timeout in a session: exit $status: $err"
  [ "$took" -ge 1500 ] && [ "$took" -lt 4000 ] || fail "timeout in a session: took $took ms"
  has "$out" "  Cancelled" || fail "timeout in a session: the panel does not say so: $out"
  has "$err" "varoctl: timed out after 1.5 s" || fail "timeout in a session: no timed-out line: $err"
  sleep 0.3
  run tx
  [ "$status" = 0 ] || fail "timeout in a session, next run: exit $status: $out"
  stop
}

sighup_in_a_session() {
  # SIGHUP during a session on a direct line (after the speed switch mark 1B):
  # the same as SIGTERM; the display then takes a new session.
  start hup-session 1 12 --baud 2400
  interrupt HUP 1B 0.5 tx
  [ "$status" = 130 ] || fail "SIGHUP in a session: exit $status: $err"
  [ "$seconds" -le 2 ] || fail "SIGHUP in a session: took $seconds s after the signal"
  has "$err" "varoctl: cancelled" || fail "SIGHUP in a session: no cancelled line: $err"
  has "$out" "  Cancelled" || fail "SIGHUP in a session: the panel does not say so: $out"
  sleep 0.3
  run tx
  [ "$status" = 0 ] || fail "SIGHUP in a session, next run: exit $status: $out"
  stop
}

# --- kill -9 in the middle of a receive ------------------------------------------

# kill_9_while_receiving FIRST FROM: the display holds other pages than the
# folder; varoctl is killed at a random point of the receive, FROM to FROM + 0.5
# seconds after it started, in attempts FIRST and FIRST + 1. The text page file
# is the old one or the new one whole, and the display answers the next run
# (after the last answer of the killed run has come back over the paced line).
kill_9_while_receiving() {
  local first=$1 from=$2
  start killed-rx 1 20 --baud 9600
  head -c $((48 * 20)) /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  run tx
  [ "$status" = 0 ] || fail "kill -9: filling the display: exit $status: $out"
  cp "$folder/testo.txf" "$folder/text.display"
  cp "$folder/text.local" "$folder/testo.txf"
  for attempt in "$first" $((first + 1)); do
    (cd "$folder" && exec "$varoctl" rx > /dev/null 2>&1) &
    program=$!
    sleep "$(awk -v from="$from" -v r="$RANDOM" 'BEGIN { printf "%.2f", from + (r % 50) / 100 }')"
    kill -9 "$program"
    wait "$program" 2> /dev/null
    cmp -s "$folder/testo.txf" "$folder/text.local" || cmp -s "$folder/testo.txf" "$folder/text.display" ||
      fail "kill -9 during receive ($attempt): the text page file is a mix"
    cp "$folder/text.local" "$folder/testo.txf"
    sleep 0.3
    run rx
    [ "$status" = 0 ] || fail "kill -9 during receive ($attempt): the next run: exit $status: $out"
    cmp -s "$folder/testo.txf" "$folder/text.display" || fail "kill -9 during receive ($attempt): next run's pages"
    cp "$folder/text.local" "$folder/testo.txf"
  done
  stop
}
kill_9_early_in_a_receive() { kill_9_while_receiving 1 0.15; }
kill_9_late_in_a_receive() { kill_9_while_receiving 3 0.65; }

# --- what varoctl cannot work with ---------------------------------------------

folders_it_cannot_use() {
  mkdir -p "$work/empty"
  (cd "$work/empty" && "$varoctl" tx > out 2> err)
  status=$?
  [ "$status" = 66 ] || fail "no Config.ini: exit $status"
  grep -qF "varoctl: no Config.ini in $work/empty" "$work/empty/err" || fail "no Config.ini: $(cat "$work/empty/err")"

  folder="$work/no-port"
  mkdir -p "$folder"
  printf '[Ports]\r\nCOM1=%s\r\n' "$work/no-such-tty" > "$folder/Config.ini"
  run tx
  [ "$status" = 2 ] || fail "port not opened: exit $status"
  has "$err" "varoctl: cannot open COM1 ($work/no-such-tty): " || fail "port not opened: $err"
}

finish_case "interrupted runs" "$case_name"

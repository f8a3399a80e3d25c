#!/usr/bin/env bash
# varoctl show against dispsim on a pseudo-terminal: the bytes of the one
# session on the line, the page kept in the folder's text page file (the
# others byte for byte) and on the display; --dry-run opens nothing (no byte,
# no lock file, no file written); a refused text writes and sends nothing; a
# run with no Config.ini anywhere works from --model and --device. The third
# argument names the case to run; each runs as a test of its own.
set -u
varoctl=$(realpath "$1")
dispsim=$(realpath "$2")
demo=$(realpath "$3")
case_name=$4
. "$(dirname "$0")/e2e_lib.sh"

export VARO_LOCK_FOLDER="$work/locks"
mkdir "$VARO_LOCK_FOLDER"
sign="$work/sign"
cp -r "$demo" "$sign"
cp "$sign/testo.txf" "$work/before.txf"

# display: dispsim for the demo's display (Mono 2R20C) at 9600 baud; sets pts.
display() {
  launch "$sign" --pty --baud 9600 --log "$work/bytes.log" --dump-text "$work/shown.txf"
  pts=$(head -n 1 "$sign/dispsim.out")
}

# run ARGS...: varoctl in the folder; sets status, out and err.
run() {
  (cd "$sign" && timeout 60 "$varoctl" -q "$@" > "$work/out" 2> "$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# The bytes of the session after the wake-up, as dispsim logged them.
session_bytes() { grep -v '^rx 53$' "$work/bytes.log" | tr '\n' ' '; }
hex() { printf '%s' "$1" | od -An -v -tx1 | tr 'a-f' 'A-F' | tr -s ' \n' ' '; }
# "rx HH rx HH ..." of the text.
rx_of() { for byte in $(hex "$1"); do printf 'rx %s ' "$byte"; done; }

# Page 1 of the demo's display centred: two rows of 20 and the command field.
closed="$(printf '%-20s%-20s%16s' '       Closed' '       today' '')"

# shows_closed: whether the display's page 1 is $closed, waiting up to 5 s:
# dispsim writes its dump just after the session's last answer, which varoctl
# may have taken and ended on before.
shows_closed() {
  for _ in $(seq 100); do
    [ "$(head -c 56 "$work/shown.txf" 2> /dev/null)" = "$closed" ] && return 0
    sleep 0.05
  done
  return 1
}

on_the_line() {
  display
  run --device "$pts" show --align centre Closed today
  [ "$status" = 0 ] || fail "show: exit $status: $out $err"
  # Address, then one text page block: page 1 to 1, its record, and the display's answers.
  local expected="rx 31 rx 30 rx 31 tx 53 tx 31 tx 06 rx 01 rx 1B tx 53 tx 31 tx 06 rx 00 rx 45 rx 00 rx 01 rx 00 rx 01 rx 00 rx 00 rx 00 rx 00 rx 13 rx 01 $(rx_of "$closed")rx 1B tx 06 "
  [ "$(session_bytes)" = "$expected" ] || fail "show: bytes on the line: $(session_bytes)"
  [ "$(head -c 56 "$sign/testo.txf")" = "$closed" ] || fail "show: page 1 of the folder: $(head -c 56 "$sign/testo.txf")"
  cmp -s <(tail -c +57 "$sign/testo.txf") <(tail -c +57 "$work/before.txf") || fail "show: the other pages changed"
  shows_closed || fail "show: page 1 on the display: $(head -c 56 "$work/shown.txf")"
  stop
}

dry_run_opens_nothing() {
  display
  for operation in "show --align centre Closed today" "tx" "rx" "command 1"; do
    # shellcheck disable=SC2086
    run --device "$pts" --dry-run $operation
    [ "$status" = 0 ] || fail "dry run $operation: exit $status: $out $err"
    grep -qxF "lock file: $VARO_LOCK_FOLDER/LCK..pts_${pts##*/} (for $pts)" <<< "$out" ||
      fail "dry run $operation: lock file: $out"
  done
  run --device "$pts" --dry-run --preview "$work/page.png" show --align centre Closed today
  [ "$(sed -n '6,9p' "$work/out")" = "$(printf 'session show: tx of text page 1\npage 1:\n         Closed\n         today')" ] ||
    fail "dry run show: the plan and the page: $out"
  [ "$(head -c 8 "$work/page.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "dry run show: no PNG preview"
  run --device "$pts" --dry-run --json show --flow "one two three four five six seven eight nine ten eleven twelve"
  [ "$(tail -n 4 "$work/out")" = "$(printf '[\n{"page": 1, "rows": ["one two three four", "five six seven eight"]},\n{"page": 2, "rows": ["nine ten eleven", "twelve"]}\n]')" ] ||
    fail "dry run show --json --flow: $out"
  sleep 0.2
  [ ! -s "$work/bytes.log" ] || fail "dry run: bytes on the line: $(head -c 200 "$work/bytes.log")"
  [ -z "$(ls -A "$VARO_LOCK_FOLDER")" ] || fail "dry run: a lock file: $(ls -A "$VARO_LOCK_FOLDER")"
  cmp -s "$sign/testo.txf" "$work/before.txf" || fail "dry run: the text page file changed"
  stop
}

refusal_sends_nothing() {
  display
  local refusal
  while IFS='|' read -r expected words message; do
    # shellcheck disable=SC2086
    run --device "$pts" show $words
    [ "$status" = "$expected" ] || fail "show $words: exit $status: $err"
    grep -qF -- "$message" <<< "$err" || fail "show $words: message: $err"
  done << 'TABLE'
65|--effect blinking x|no effect 'blinking' on this display; it has delay-time,
65|--effect delay-time=-1 x|delay-time: value 1 (Seconds) takes 0 or more
65|one two three|3 rows for a display of 2 rows: 1 over
65|twenty-one-characters|row 1 has 21 characters, 1 over the 20 of a row
65|--colour green x|a monochrome display shows no colour
64|--colour blue x|--colour takes red, green or yellow
64|--page 0 x|--page takes a page number from 1, not '0'
64|--page 401 x|--page 401: pages are numbered from 1 to 400
64|--text-pages 1-2 x|--text-pages does not go with show
TABLE
  sleep 0.2
  [ ! -s "$work/bytes.log" ] || fail "refused: bytes on the line: $(head -c 200 "$work/bytes.log")"
  cmp -s "$sign/testo.txf" "$work/before.txf" || fail "refused: the text page file changed"
  stop
}

folderless() {
  # No Config.ini in the current folder nor in HOME: the demo's settings for --model.
  display
  mkdir "$work/home" "$work/here"
  bare() { (cd "$work/here" && HOME="$work/home" timeout 60 "$varoctl" -q "$@" > "$work/out" 2> "$work/err"); status=$?; }
  bare show Closed
  [ "$status" = 66 ] || fail "no folder, no model: exit $status"
  for way in "-C DIR" "--model NAME|CODE --device DEV" "cp -r $demo ~/sign"; do
    grep -qF -- "$way" "$work/err" || fail "no folder, no model: the message does not name '$way': $(cat "$work/err")"
  done
  bare --model "mono 2r20c" --device "$pts" show --align centre Closed today
  [ "$status" = 0 ] || fail "folderless show: exit $status: $(cat "$work/err")"
  shows_closed || fail "folderless show: page 1 on the display"
  [ -z "$(ls -A "$work/here" "$work/home" | grep -v ':$')" ] || fail "folderless show: files written: $(ls -A "$work/here")"
  # tx and rx move only the file named.
  head -c $((56 * 3)) /dev/urandom | tr 'S' 's' > "$work/here/pages.txf"
  bare --model 2 --device "$pts" --text-file pages.txf --text-pages 1-3 tx
  [ "$status" = 0 ] || fail "folderless tx: exit $status: $(cat "$work/err")"
  bare --model 2 --device "$pts" --text-file back.txf --text-pages 1-3 rx
  [ "$status" = 0 ] || fail "folderless rx: exit $status: $(cat "$work/err")"
  cmp -s "$work/here/pages.txf" "$work/here/back.txf" || fail "folderless rx: the pages differ"
  [ "$(ls -A "$work/here" | tr '\n' ' ')" = "back.txf pages.txf " ] || fail "folderless: files: $(ls -A "$work/here")"
  stop
}

finish_case varoctl_show "$case_name"

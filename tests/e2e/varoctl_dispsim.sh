#!/usr/bin/env bash
# varoctl against dispsim over a pseudo-terminal and over TCP: pages sent and
# received back byte for byte in both display families, and the exit statuses
# of a silent display and of refused blocks. The third argument names the
# case to run; each runs as a test of its own.
set -u
varoctl=$1
dispsim=$2
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"

# config FOLDER DISPNUM ENTRY UPDATETIME: a working folder for one display.
config() {
  mkdir -p "$1"
  printf '[VaroSettings]\r\nDispNum=%s\r\nDisp%02d=%s\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=3\r\nStartGraphPage=1\r\nEndGraphPage=2\r\nDisplayNum=1\r\nUpdateTime=%s\r\nLanguage=2\r\nClock=1\r\nHourOn=7\r\nMinOn=30\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=6\r\nIdelay=1000\r\nSdelay=0\r\n' \
    "$2" "$2" "$3" "$4" > "$1/Config.ini"
}

# roundtrip NAME DISPNUM ENTRY TEXTBYTES GRAPHICBYTES LINE
roundtrip() {
  local folder="$work/$1"
  config "$folder" "$2" "$3" 1
  head -c "$4" /dev/urandom | tr 'S' 's' > "$folder/pages.txf"
  head -c "$5" /dev/urandom | tr 'S' 's' > "$folder/pages.rdr"
  printf '[Path]\r\nTextPath=%s\r\nGraphPath=%s\r\nSchedPath=%s\r\n' \
    "$folder/testo.txf" "$folder/grafiche.rdr" "$folder/time.sch" >> "$folder/Config.ini"
  cp "$folder/pages.txf" "$folder/testo.txf"
  cp "$folder/pages.rdr" "$folder/grafiche.rdr"
  if [ "$6" = pty ]; then launch "$folder" --pty; else launch "$folder" --listen 127.0.0.1:0; fi
  (cd "$folder" && "$varoctl" tx > tx.out 2>&1) || fail "$1: tx exit $?: $(cat "$folder/tx.out")"
  rm -f "$folder/testo.txf" "$folder/grafiche.rdr"
  (cd "$folder" && "$varoctl" rx > rx.out 2>&1) || fail "$1: rx exit $?: $(cat "$folder/rx.out")"
  cmp -s "$folder/pages.txf" "$folder/testo.txf" || fail "$1: text pages differ"
  cmp -s "$folder/pages.rdr" "$folder/grafiche.rdr" || fail "$1: graphic pages differ"
  grep -q "DISPLAY  1   0 Error(s)" "$folder/rx.out" || fail "$1: no clean summary: $(cat "$folder/rx.out")"
  stop
}

# 16 x 2 display of type 1: text pages of 48 bytes, graphic pages of 192.
mono='Mono 2R16C        2     16      0      1      4      1'
# 16 x 2 display of type 6 (legacy): 2 text blocks, 2 graphic blocks.
legacy='Mono 2R16C        2     16      0      2      2      1'
pty_roundtrips() {
  roundtrip first-pty 1 "$mono" 144 384 pty
  roundtrip legacy-pty 6 "$legacy" 144 384 pty
}
tcp_roundtrips() {
  roundtrip first-tcp 1 "$mono" 144 384 tcp
  roundtrip legacy-tcp 6 "$legacy" 144 384 tcp
}

silent_display() {
  # A silent display: ended early, the not-answering text on row 3.
  folder="$work/silent"
  config "$folder" 1 "$mono" 2
  launch "$folder" --pty --silent
  (cd "$folder" && "$varoctl" tx > out 2>&1)
  status=$?
  [ "$status" = 2 ] || fail "silent: exit $status"
  [ "$(sed -n 4p "$folder/out")" = "  Display not answering" ] || fail "silent: row 3 is '$(sed -n 4p "$folder/out")'"
  # No mouse where there is no window: neither the printed panel nor the JSON asks for a click.
  (cd "$folder" && "$varoctl" --json tx > json 2>&1)
  for output in out json; do
    ! grep -q "mouse" "$folder/$output" || fail "silent: $output asks for a mouse button: $(cat "$folder/$output")"
  done
  grep -qF '"message":"Display not answering"' "$folder/json" || fail "silent: JSON message: $(cat "$folder/json")"
  stop
}

refused_blocks() {
  # Refused blocks: completed with errors, counted in the summary line.
  folder="$work/refused"
  config "$folder" 1 "$mono" 2
  launch "$folder" --pty --refuse-block 2
  (cd "$folder" && "$varoctl" tx > out 2>&1)
  status=$?
  [ "$status" = 1 ] || fail "refused: exit $status"
  grep -q "DISPLAY  1   1 Error(s)" "$folder/out" || fail "refused: summary: $(head -n 1 "$folder/out")"
  stop
}

usage_errors() {
  # Usage errors.
  "$varoctl" > /dev/null 2>&1
  [ $? = 64 ] || fail "no operation: not 64"
  "$varoctl" command 9 > /dev/null 2>&1
  [ $? = 64 ] || fail "command 9: not 64"
  for bad in fast -5 9600x '' 99999999999; do
    "$dispsim" --pty --baud "$bad" > /dev/null 2> "$work/usage.err"
    [ $? = 64 ] || fail "dispsim --baud '$bad': not 64"
    grep -qF -- "--baud takes a whole number of 0 or more, not '$bad'" "$work/usage.err" ||
      fail "dispsim --baud '$bad': $(head -n 1 "$work/usage.err")"
  done
  # Bad command lines: the first line names what is wrong, the usage follows.
  # Whole option names only, each value as the next word; --help answers anywhere.
  while IFS='|' read -r words first; do
    eval "set -- $words"
    "$dispsim" "$@" > /dev/null 2> "$work/usage.err"
    [ $? = 64 ] || fail "dispsim $words: not 64"
    [ "$(head -n 1 "$work/usage.err")" = "$first" ] || fail "dispsim $words: $(head -n 1 "$work/usage.err")"
    grep -qF -- "  -h, --help               print this help and end" "$work/usage.err" || fail "dispsim $words: no usage"
  done <<'EOF'
--pty --bogus|dispsim: bad option '--bogus'
--pty --remote|dispsim: bad option '--remote'
--pty --remote x|dispsim: --remote takes a whole number of 0 or more, not 'x'
--pty --remote=5|dispsim: bad option '--remote=5'
--pty --rem 5|dispsim: bad option '--rem'
--pty=1|dispsim: bad option '--pty=1'
--pty --log-times=1|dispsim: bad option '--log-times=1'
--pty stray|dispsim: bad option 'stray'
--pty --|dispsim: bad option '--'
--pty -x|dispsim: bad option '-x'
-hx|dispsim: bad option '-hx'
--listen ''|dispsim: bad option '--listen'
--pty --log ''|dispsim: bad option '--log'
|dispsim: give one of --pty and --listen HOST:PORT
--pty --listen 127.0.0.1:0|dispsim: give one of --pty and --listen HOST:PORT
--pty --window|dispsim: --window needs --config DIR, the folder whose display it shows
--listen 7000|dispsim: --listen 7000: give HOST:PORT, such as 127.0.0.1:7000 (port 0 picks a free one)
--listen :7000|dispsim: --listen :7000: the host is missing: give HOST:PORT, such as 127.0.0.1:7000 or 0.0.0.0:7000
--listen 127.0.0.1:70000|dispsim: --listen 127.0.0.1:70000: the port must be a number from 0 to 65535, not '70000'
--listen 127.0.0.1:x|dispsim: --listen 127.0.0.1:x: the port must be a number from 0 to 65535, not 'x'
--listen 127.0.0.1:|dispsim: --listen 127.0.0.1:: the port must be a number from 0 to 65535, not ''
EOF
  "$dispsim" --bogus --log --help > "$work/help.out" 2>&1 || fail "dispsim --bogus --log --help: exit $?"
  cmp -s "$work/help.out" <("$dispsim" -h) || fail "dispsim --bogus --log --help: $(head -n 1 "$work/help.out")"
}

finish_case "varoctl against dispsim" "$case_name"

#!/usr/bin/env bash
# varoctl for scripts, against dispsim on a pseudo-terminal reached through
# dispsim's --link: options that override the folder's settings for one run
# (Config.ini never written), progress on standard error, the JSON result,
# verify, ports, the session log, usage errors that send no byte; dispsim's
# --version and --link; varo's session log asked for by VARO_LOG. The fourth
# argument names the case to run; each runs as a test of its own.
set -u
varoctl=$(realpath "$1")
dispsim=$(realpath "$2")
varo=$(realpath "$3")
case_name=$4
. "$(dirname "$0")/e2e_lib.sh"
cd "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT

# display NAME ARGS...: a dispsim behind the link $work/NAME, with its log $work/NAME.log.
display() {
  local name=$1
  shift
  "$dispsim" --config "$folder" --pty --link "$work/$name" --log "$work/$name.log" "$@" \
    > "$work/$name.out" 2> "$work/$name.err" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -L "$work/$name" ] && [ -s "$work/$name.out" ] && break
    sleep 0.05
  done
}

# run ARGS...: varoctl from $work; sets status, out and err.
run() {
  timeout 60 "$varoctl" "$@" > "$work/out" 2> "$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# json: the JSON printed, every elapsed_seconds value written as 0.
json() { sed -E 's/"elapsed_seconds":[0-9.e+-]+/"elapsed_seconds":0/g' "$work/out"; }

# A 16 x 2 display of type 1 (text pages of 48 bytes, graphic pages of 256
# cells in 4 blocks); COM1 reaches nothing, the sessions go through --device.
folder="$work/shop"
mkdir -p "$folder"
printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=3\r\nStartGraphPage=1\r\nEndGraphPage=2\r\nDisplayNum=1\r\nUpdateTime=1\r\nLanguage=2\r\nClock=1\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=6\r\nIdelay=1000\r\nSdelay=0\r\n[Ports]\r\nCOM1=%s\r\n' \
  "$work/no-such-device" > "$folder/Config.ini"
head -c 240 /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
head -c 384 /dev/urandom | tr 'S' 's' > "$folder/grafiche.rdr"
mkdir "$work/before" && cp -p "$folder"/* "$work/before/"
unchanged() { diff -r "$work/before" "$folder" > /dev/null || fail "$1: the folder changed: $(diff -r "$work/before" "$folder" | head -5)"; }

# --- dispsim behind the link sign ------------------------------------------------

ln -s /nonexistent "$work/sign"  # a link left behind is replaced
display sign --remote 7 --only-own-address --dump-text "$work/shown.txf"
[ "$(readlink "$work/sign")" = "$(head -n 1 "$work/sign.out")" ] || fail "--link: $(ls -l "$work/sign")"

transfers() {
  # --- overrides for one run, progress lines, the session log -------------------

  run -C shop --device "$work/sign" --remote 7 --text-pages 2-3 --graphic-pages 0-0 --no-time --baud 9600 \
    --log session.log tx
  [ "$status" = 0 ] || fail "overrides: exit $status: $err"
  for _ in $(seq 100); do  # dispsim writes the pages once the session has ended
    [ "$(stat -c %s "$work/shown.txf" 2> /dev/null)" = 144 ] && break
    sleep 0.05
  done
  [ "$err" = "varoctl: tx text page 2 OK (1 of 2 blocks, 0 errors)
varoctl: tx text page 3 OK (2 of 2 blocks, 0 errors)" ] || fail "overrides: progress lines: $err"
  grep -qxF "dispsim: speed switch mark at 9600 baud" "$work/sign.err" || fail "--baud 9600: $(cat "$work/sign.err")"
  cmp -s <(tail -c +49 "$folder/testo.txf" | head -c 96) <(tail -c +49 "$work/shown.txf" | head -c 96) ||
    fail "overrides: text pages 2 and 3 not on the display"
  [ "$(head -c 48 "$work/shown.txf" | tr -d '\0 ' | wc -c)" = 0 ] || fail "overrides: text page 1 was sent"
  log="$folder/session.log"
  for frame in "# varoctl [0-9.]+ in $folder: tx" "= wake-up run: 128 bytes S, types 1 to 5" "= address: display 07" \
    "= mode answer 53 31 06: ready" "= speed byte 01: 9600 baud" "line 9600 baud" \
    "= session header: page session E, no time settings, text pages 2 to 3, graphic pages 0 to 0, the display is to receive \(13\)" \
    "= text page 3: 48 bytes, checksum [0-9A-F]{2} \(right\)" "= reply 06: accepted" "out 53" "in  06"; do
    grep -qE "^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{6} $frame\$" "$log" || fail "--log: no '$frame'"
  done
  rm "$log"
  unchanged "overrides"

  # --quiet: nothing on standard error; the panel on standard output.
  run -C shop --device "$work/sign" --remote 7 --no-time --quiet tx
  [ "$status" = 0 ] && [ -z "$err" ] || fail "--quiet: exit $status, standard error: $err"
  [ "$(head -n 1 "$work/out")" = "  Tx/Rx to display #  7     DISPLAY  7   0 Error(s)" ] || fail "--quiet: panel: $out"

  # On a terminal, one line updated in place.
  if command -v script > /dev/null; then
    script -qec "'$varoctl' -C shop --device '$work/sign' --remote 7 --no-time --graphic-pages 0-0 tx" /dev/null \
      > "$work/terminal" < /dev/null
    for line in "tx text pages: page 1, 33%, 0 errors, 0:0[0-9] left" "tx text pages: page 3, 100%, 0 errors, 0:00 left"; do
      grep -qE $'\r\e\\[K'"$line" "$work/terminal" || fail "terminal progress: no '$line': $(cat -v "$work/terminal" | head -3)"
    done
    grep -qF "varoctl: tx text page" "$work/terminal" && fail "terminal progress: lines of a file on the terminal"
  fi

  # --- the JSON result ------------------------------------------------------------

  run -C shop --device "$work/sign" --remote 7 --text-pages 1 --graphic-pages 1-1 --no-time --json -q tx
  [ "$status" = 0 ] || fail "json: exit $status: $err"
  expected='{"device":"'$work/sign'","display":{"DispNum":1,"model":"Mono 2R16C"},"elapsed_seconds":0,"errors":0,"exit_status":0,"failed":[],"folder":"'$folder'","operation":"tx","outcome":"completed","panel":["  Tx/Rx to display #  7     DISPLAY  7   0 Error(s)","","  Display in RX mode","  TX page(s)                     1              OK","  TX Graphic(s)                  1 BLOCK    4   OK","","","",""],"port":"COM1","remote":7,"sections":[{"blocks":1,"blocks_done":1,"errors":0,"first":1,"last":1,"pages":1,"section":"text pages"},{"blocks":4,"blocks_done":4,"errors":0,"first":1,"last":1,"pages":1,"section":"graphic pages"}]}'
  [ "$(json)" = "$expected" ] || fail "json: $(json)"

  # A chain on a display that refuses the second block of every session.
  display refusing --refuse-block 2
  run -C shop --device "$work/refusing" --text-pages 1-2 --graphic-pages 0 --no-time --json -q tx tx
  [ "$status" = 1 ] || fail "json chain: exit $status: $err"
  tx='{"elapsed_seconds":0,"errors":1,"exit_status":1,"failed":[{"name":"text page 2","page":2,"reason":"refused","section":"text pages"}],"operation":"tx","outcome":"completed with errors","panel":["  Tx/Rx to display #  1     DISPLAY  1   1 Error(s)","","  Display in RX mode","  TX page(s)                     2              ERROR","","","","","  Failed: text page 2"],"sections":[{"blocks":2,"blocks_done":2,"errors":1,"first":1,"last":2,"pages":2,"section":"text pages"}]}'
  expected='{"device":"'$work/refusing'","display":{"DispNum":1,"model":"Mono 2R16C"},"elapsed_seconds":0,"exit_status":1,"folder":"'$folder'","operations":['$tx,$tx'],"port":"COM1","remote":1}'
  [ "$(json)" = "$expected" ] || fail "json chain: $(json)"
  [ "$err" = "varoctl: tx failed: text page 2
varoctl: tx failed: text page 2" ] || fail "json chain: standard error: $err"

  # --- verify -------------------------------------------------------------------------

  run -C shop --device "$work/sign" --remote 7 verify
  [ "$status" = 0 ] || fail "verify: exit $status: $err"
  [ "$(tail -n 1 "$work/out")" = "verify: the display holds the folder's pages" ] || fail "verify: $(tail -n 1 "$work/out")"
  grep -qF "varoctl: rx text page 3 OK" "$work/err" || fail "verify: no receive: $err"
  unchanged "verify"

  run -C shop --device "$work/refusing" --text-pages 1-3 --graphic-pages 0-0 verify
  [ "$status" = 1 ] || fail "verify that differs: exit $status: $err"
  [ "$(tail -n 1 "$work/out")" = "verify: pages that differ: text page 2" ] || fail "verify that differs: $(tail -n 1 "$work/out")"
  grep -qxF "varoctl: verify: pages differ: text page 2" "$work/err" || fail "verify that differs: $err"
  run -C shop --device "$work/refusing" --text-pages 1-3 --graphic-pages 0-0 --json -q verify
  grep -qF '"differing":[{"name":"text page 2","page":2,"section":"text pages"}],"display"' <(json) || fail "verify json: $(json)"
  grep -qF '"elapsed_seconds":0,"errors":1,"exit_status":1,"failed":[{"name":"text page 2","page":2,"reason":"refused","section":"text pages"}]' <(json) ||
    fail "verify json: $(json)"
  grep -qF '"operation":"verify","outcome":"completed with errors"' <(json) || fail "verify json: $(json)"
  unchanged "verify that differs"
}

dispsim_ports_usage_and_logs() {
  # --- dispsim: --version, --help, --link ---------------------------------------

  "$dispsim" --version > out 2>&1
  grep -qxE "dispsim [0-9]+\.[0-9]+\.[0-9]+" out || fail "dispsim --version: $(cat out)"
  "$dispsim" --help > out 2>&1 || fail "dispsim --help: exit $?"
  grep -qF -- "--link PATH" out || fail "dispsim --help names no --link"
  "$dispsim" --listen 127.0.0.1:0 --link "$work/tcp" > out 2> err
  [ $? = 64 ] || fail "dispsim --link with --listen: not 64"
  grep -qxF "dispsim: --link goes with --pty" err || fail "dispsim --link with --listen: $(cat err)"
  "$dispsim" --pty --link "$folder/Config.ini" > out 2> err
  [ $? = 64 ] || fail "dispsim --link over a file: not 64"
  grep -qF "there is a file of that name that is no symbolic link" err || fail "dispsim --link over a file: $(cat err)"

  # --- ports ----------------------------------------------------------------------------

  run -C shop --device "$work/sign" ports
  pts=$(head -n 1 "$work/sign.out")
  [ "$status" = 0 ] || fail "ports: exit $status: $err"
  grep -qxF "Serial ports of this machine:" "$work/out" || fail "ports: $out"
  grep -qxF "  COM1  $work/sign  present, $pts (the current port)" "$work/out" || fail "ports: COM1: $out"
  grep -qxF "  COM2  /dev/ttyS1  $( [ -e /dev/ttyS1 ] && echo present || echo '/dev/ttyS1: No such file or directory')" \
    "$work/out" || fail "ports: COM2: $out"
  run -C shop ports --json
  grep -qF '{"current":true,"device":"'$work/no-such-device'","port":"COM1","reaches":"'$work/no-such-device': No such file or directory"}' \
    "$work/out" || fail "ports json: $out"
  # Only ports loads Qt Serial Port, through its module: varoctl itself does not
  # link it, and a copy of varoctl without its modules refuses ports, printing nothing.
  ! readelf -d "$varoctl" | grep -q 'libQt6SerialPort' || fail "varoctl links Qt Serial Port"
  mkdir alone && cp "$varoctl" alone/
  "$work/alone/varoctl" -C shop ports > out 2> err
  status=$?
  [ "$status" = 2 ] || fail "ports without its module: exit $status, not 2"
  grep -qF "varoctl: ports: the machine's serial ports cannot be listed: " err || fail "ports without its module: $(cat err)"
  [ ! -s out ] || fail "ports without its module printed: $(cat out)"
  # The same for history and Qt Sql, with a journal there to read.
  ! readelf -d "$varoctl" | grep -q 'libQt6Sql' || fail "varoctl links Qt Sql"
  mkdir state && : > state/journal.sqlite
  "$work/alone/varoctl" history --state-dir "$work/state" > out 2> err
  status=$?
  [ "$status" = 2 ] || fail "history without its module: exit $status, not 2"
  grep -qF "varoctl: history: the journal cannot be read: " err || fail "history without its module: $(cat err)"
  [ ! -s out ] || fail "history without its module printed: $(cat out)"

  # --- usage errors: a clear message, 64, no byte sent ----------------------------------

  bytes_before=$(cat "$work/sign.log" | wc -l)
  usage() {  # usage MESSAGE ARGS...
    local message=$1
    shift
    run -C shop "$@"
    [ "$status" = 64 ] || fail "$*: exit $status, not 64"
    [ "$(head -n 1 "$work/err")" = "$message" ] || fail "$*: '$(head -n 1 "$work/err")'"
  }
  usage "varoctl: --remote 150: Remote ID# accepts a whole number from 1 to 99." --device "$work/sign" --remote 150 tx
  usage "varoctl: --remote takes digits, a number from 1 to 99, not ' 7'" --device "$work/sign" --remote " 7" tx
  usage "varoctl: --remote takes digits, a number from 1 to 99, not '+7'" --device "$work/sign" --remote +7 tx
  usage "varoctl: --remote takes digits, a number from 1 to 99, not ''" --device "$work/sign" --remote "" tx
  usage "varoctl: --text-pages 5-3: End Text page # accepts a whole number from 5 (Start Text page #) to 32767." \
    --device "$work/sign" --remote 7 --text-pages 5-3 tx
  usage "varoctl: --graphic-pages 40000-40001: Start Graphic page # accepts a whole number from 0 to 32767." \
    --device "$work/sign" --remote 7 --graphic-pages 40000-40001 tx
  usage "varoctl: --graphic-pages takes A-B, two page numbers joined by -, or one page number; not '2-x'" \
    --device "$work/sign" --graphic-pages 2-x tx
  usage "varoctl: --device: $work/nothing: No such file or directory" --device "$work/nothing" tx
  usage "varoctl: --device: Port number not 1 to 65535: rfc2217://127.0.0.1:0" --device rfc2217://127.0.0.1:0 tx
  usage "varoctl: --baud 38400: This display cannot work at 38400 baud: choose 19200 or less" \
    --device "$work/sign" --remote 7 --baud 38400 tx
  usage "varoctl: --baud 9600: socket://127.0.0.1:1 is a raw TCP line, which has no speed: set it on the device server, or reach the server as rfc2217://" \
    --device socket://127.0.0.1:1 --remote 7 --baud 9600 tx
  usage "varoctl: dial: the folder's line is a direct line (CommSystem=1, Computer): there is no modem to dial" \
    --device "$work/sign" dial
  usage "varoctl: --baud takes 300, 600, 1200, 2400, 4800, 9600, 19200 or 38400, not 'fast'" --baud fast tx
  usage "varoctl: Unknown option 'bogus'." --bogus tx
  usage "varoctl: ports goes alone, not in a chain of operations" ports tx
  usage "varoctl: command takes an entry of the function list, 1 to 5, not '7'" command 7
  usage "varoctl: no operation given" --device "$work/sign"
  usage "varoctl: --remote is given more than once" --remote 7 --remote 8 tx
  [ "$(cat "$work/sign.log" | wc -l)" = "$bytes_before" ] || fail "usage errors: bytes reached the display"
  # A device server's speed is set with RFC 2217: --baud goes on to the (here failing) connection.
  run -C shop --device rfc2217://127.0.0.1:1 --remote 7 --baud 9600 tx
  [ "$status" = 2 ] || fail "--baud over rfc2217://: exit $status: $err"
  run -C "$work/nowhere" tx
  [ "$status" = 66 ] && [ "$err" = "varoctl: cannot work in $work/nowhere: no such folder" ] ||
    fail "-C nowhere: exit $status: $err"
  "$varoctl" --version > out 2>&1
  grep -qxE "varoctl [0-9]+\.[0-9]+\.[0-9]+" out || fail "varoctl --version: $(cat out)"
  unchanged "usage errors"

  # --- varo writes the same log when VARO_LOG asks for it -------------------------------

  mkdir "$work/desk"
  printf '[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\n[Ports]\r\nCOM1=%s\r\n' "$work/sign" > "$work/desk/Config.ini"
  (cd "$work/desk" && VARO_LOG="$work/varo.log" QT_QPA_PLATFORM=offscreen exec "$varo" > /dev/null 2>&1) &
  pids+=($!)
  for _ in $(seq 200); do
    grep -q "line unsent bytes discarded" "$work/varo.log" 2> /dev/null && break
    sleep 0.05
  done
  grep -qE "^[-0-9]{10} [0-9:.]{15} # varo [0-9.]+ in $work/desk\$" "$work/varo.log" || fail "VARO_LOG: $(head -n 2 "$work/varo.log")"
  grep -qE " line 9600 baud\$" "$work/varo.log" || fail "VARO_LOG: no line speed: $(cat "$work/varo.log")"

  # --- dispsim removes its link at the end ------------------------------------------------

  kill "${pids[0]}"
  wait "${pids[0]}" 2> /dev/null
  [ -e "$work/sign" ] || [ -L "$work/sign" ] && fail "--link: the link stays after dispsim ended"
}

finish_case "varoctl for scripts" "$case_name"

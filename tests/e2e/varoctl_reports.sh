#!/usr/bin/env bash
# Reports that tell the truth: varoctl against dispsim when a write fails
# (standard output and --log on a full device, page files and the schedule
# dump past the file size limit: named with the reason, status 74, the local
# pages kept), with numbers of Config.ini out of range (named, status 2,
# nothing sent), with the script defaults (VARO_DEVICE, VARO_LOG,
# --progress=json, --timestamps and the stamps by default); dispsim's --listen naming what is wrong with
# its address. The third argument names the case to run; each runs as a test
# of its own.
set -u
varoctl=$1
dispsim=$2
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"

# start NAME ARGS...: a working folder for a 16 x 2 display of type 1 with
# five text pages and the time settings, and dispsim behind COM1 (ARGS: --pty,
# or --listen 127.0.0.1:0, and more) with its byte log dispsim.log.
start() {
  folder="$work/$1"
  shift
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=5\r\nDisplayNum=1\r\nUpdateTime=1\r\nLanguage=2\r\nClock=1\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nIdelay=1000\r\nSdelay=0\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\n' > "$folder/Config.ini"
  head -c 240 /dev/urandom | tr 'S' 's' > "$folder/testo.txf"
  launch "$folder" "$@" --log "$folder/dispsim.log"
}

# run ARGS...: varoctl in the folder; sets status, out (standard output) and err.
run() {
  (cd "$folder" && timeout 60 "$varoctl" "$@" > "$work/out" 2> "$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

writes_that_fail() {
  start full --listen 127.0.0.1:0

  # Standard output on a full device: the JSON is lost, and said so.
  (cd "$folder" && timeout 60 "$varoctl" --json -q --text-pages 1 tx > /dev/full 2> "$work/err")
  status=$?
  [ "$status" = 74 ] || fail "--json >/dev/full: exit $status"
  [ "$(cat "$work/err")" = "varoctl: standard output: No space left on device" ] ||
    fail "--json >/dev/full: $(cat "$work/err")"
  (cd "$folder" && timeout 60 "$varoctl" -q --text-pages 1 tx > /dev/full 2> "$work/err")
  [ $? = 74 ] || fail "panel >/dev/full: not 74"

  # The session log on a full device.
  run -q --text-pages 1 --no-time --log /dev/full tx
  [ "$status" = 74 ] || fail "--log /dev/full: exit $status: $err"
  [ "$err" = "varoctl: --log /dev/full: No space left on device" ] || fail "--log /dev/full: $err"
  grep -qF "TX page(s)                     1              OK" <<< "$out" || fail "--log /dev/full: $out"

  # A receive that may not write a byte (RLIMIT_FSIZE 0, its signal ignored):
  # the page file and the schedule dump are named with the reason, the local
  # pages stay as they were, and the status is 74. Standard output and error
  # go through a pipe, which the limit leaves alone.
  cp "$folder/testo.txf" "$work/before.txf"
  (cd "$folder" && trap '' XFSZ && ulimit -f 0 && exec "$varoctl" -q rx) 2>&1 | cat > "$work/out"
  status=${PIPESTATUS[0]}
  out=$(cat "$work/out")
  [ "$status" = 74 ] || fail "rx past the size limit: exit $status: $out"
  grep -qxF "varoctl: rx: cannot write $folder/testo.txf: File too large" <<< "$out" ||
    fail "rx past the size limit: page file not named: $out"
  grep -qxF "varoctl: rx: cannot write prova.sxt: File too large" <<< "$out" ||
    fail "rx past the size limit: schedule dump not named: $out"
  grep "^varoctl:" <<< "$out" | grep -qF "file error" && fail "rx past the size limit: a file error number: $out"
  cmp -s "$folder/testo.txf" "$work/before.txf" || fail "rx past the size limit: the page file changed"
  [ -e "$folder/prova.sxt" ] && fail "rx past the size limit: prova.sxt left behind"
  grep -qF "Cannot write prova.sxt (file error" <<< "$out" || fail "rx past the size limit: panel: $out"

  # The same receive with --json: the reasons in file_errors.
  (cd "$folder" && trap '' XFSZ && ulimit -f 0 && exec "$varoctl" --json -q rx) 2> /dev/null | cat > "$work/out"
  grep -qF '"exit_status":74,' "$work/out" || fail "rx --json past the size limit: $(cat "$work/out")"
  grep -qF '"file_errors":["cannot write '"$folder"'/testo.txf: File too large"' "$work/out" ||
    fail "rx --json past the size limit: $(cat "$work/out")"

  # Without the limit the dump is written whole, in one step.
  run -q rx
  [ "$status" = 0 ] || fail "rx: exit $status: $err"
  [ "$(wc -l < "$folder/prova.sxt")" = 40 ] || fail "rx: prova.sxt: $(wc -l < "$folder/prova.sxt") lines"
  compgen -G "$folder/.prova.sxt.*" > /dev/null && fail "rx: a temporary dump left behind"
  stop
}

settings_out_of_range() {
  start ranges --pty
  cp "$folder/Config.ini" "$work/Config.ini"
  # KEY=VALUE as the file holds it (replacing the key's line, or added to its
  # section), then the message expected.
  while IFS='|' read -r section setting message; do
    key=${setting%%=*}
    sed "/^$key=/d" "$work/Config.ini" | sed "s/^\[$section\]\r\$/[$section]\r\n$setting\r/" > "$folder/Config.ini"
    : > "$folder/dispsim.log"
    run --text-pages 1 tx
    [ "$status" = 2 ] || fail "$setting: exit $status: $err"
    [ "$err" = "varoctl: Config.ini: [$section] $setting is out of range: $message" ] || fail "$setting: $err"
    [ -z "$out" ] || fail "$setting: a panel: $out"
    [ -s "$folder/dispsim.log" ] && fail "$setting: bytes on the line: $(head -c 100 "$folder/dispsim.log")"
    run --json --text-pages 1 tx
    grep -qF '"exit_status":2,' <<< "$out" || fail "$setting: json: $out"
    grep -qF "is out of range: $message Nothing was sent." <<< "$out" || fail "$setting: json: $out"
  done <<'EOF'
VaroSettings|DispNum=99999999999999999999|1 to 1, the entries of the display table.
VaroSettings|DispNum=2|1 to 1, the entries of the display table.
DisplaySize|Y=100000|8 to 128.
DisplaySize|X=-2147483649|6 to 192.
DisplaySize|X=0|6 to 192.
CommPort|Idelay=99999999999|1 to 30000.
CommPort|Sdelay=-5|0 to 10000.
CommPort|CurrBaudRate=9|0 to 7.
DisplaySettings|DisplayNum=70000|-32768 to 32767.
EOF
  # Two at once: each on a line.
  sed 's/^Idelay=1000/Idelay=0/; s/^Y=16/Y=7/' "$work/Config.ini" > "$folder/Config.ini"
  run tx
  [ "$status" = 2 ] || fail "two out of range: exit $status"
  [ "$err" = "varoctl: Config.ini: [DisplaySize] Y=7 is out of range: 8 to 128.
varoctl: Config.ini: [CommPort] Idelay=0 is out of range: 1 to 30000." ] || fail "two out of range: $err"
  # In range again: the run goes on.
  cp "$work/Config.ini" "$folder/Config.ini"
  run -q --text-pages 1 --no-time tx
  [ "$status" = 0 ] || fail "in range: exit $status: $err"
  stop
}

script_defaults() {
  start defaults --pty
  device=$(head -n 1 "$folder/dispsim.out")
  sed -i 's|^COM1=.*|COM1=/nonexistent/ttyUSB9\r|' "$folder/Config.ini"

  # VARO_DEVICE and VARO_LOG stand for --device and --log; the options win.
  VARO_DEVICE=$device VARO_LOG=session.log run --text-pages 1-2 --no-time tx
  [ "$status" = 0 ] || fail "VARO_DEVICE: exit $status: $err"
  grep -qF "= text page 2: 48 bytes" "$folder/session.log" || fail "VARO_LOG: no session log"
  VARO_LOG=/dev/full run -q --device "$device" --text-pages 1 --no-time tx
  [ "$status" = 74 ] || fail "VARO_LOG=/dev/full: exit $status"
  [ "$err" = "varoctl: VARO_LOG=/dev/full: No space left on device" ] || fail "VARO_LOG=/dev/full: $err"
  VARO_LOG=/tmp/fleet.log run -C . -C . tx
  [ "$status" = 64 ] || fail "VARO_LOG absolute in a fleet: exit $status"
  grep -qxF "varoctl: VARO_LOG=/tmp/fleet.log: every folder of a fleet writes its own log; give a name relative to the folders" <<< "$err" ||
    fail "VARO_LOG absolute in a fleet: $err"
  VARO_DEVICE=/nonexistent/ttyUSB9 run --text-pages 1 --no-time tx
  [ "$status" = 64 ] || fail "VARO_DEVICE missing: exit $status"
  [ "$err" = "varoctl: VARO_DEVICE: /nonexistent/ttyUSB9: No such file or directory
(varoctl --help tells more)" ] || fail "VARO_DEVICE missing: $err"
  VARO_DEVICE=/nonexistent/ttyUSB9 run --device "$device" --text-pages 1 --no-time tx
  [ "$status" = 0 ] || fail "--device over VARO_DEVICE: exit $status: $err"

  # --progress=json: one object a line for each block.
  run --device "$device" --text-pages 1-2 --no-time --progress=json tx
  [ "$status" = 0 ] || fail "--progress=json: exit $status: $err"
  [ "$err" = '{"blocks":2,"done":1,"errors":0,"folder":"'"$folder"'","operation":"tx","page":1,"result":"OK","section":"text pages"}
{"blocks":2,"done":2,"errors":0,"folder":"'"$folder"'","operation":"tx","page":2,"result":"OK","section":"text pages"}' ] ||
    fail "--progress=json: $err"
  run --device "$device" --progress xml tx
  [ "$status" = 64 ] || fail "--progress xml: exit $status"
  grep -qxF "varoctl: --progress takes lines or json, not 'xml'" <<< "$err" || fail "--progress xml: $err"

  # --timestamps: every line of standard error begins with the time.
  run --device "$device" --text-pages 1-2 --no-time --timestamps tx
  [ "$status" = 0 ] || fail "--timestamps: exit $status: $err"
  [ "$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{6} varoctl: tx text page [12] OK' <<< "$err")" = 2 ] ||
    fail "--timestamps: $err"
  grep -qE '^[0-9]{4}-' <<< "$out" && fail "--timestamps: standard output stamped: $out"
  # Without --timestamps: stamped when standard error is a file, as here, but
  # not when it is the journal's stream, nor with VARO_TIMESTAMPS=0.
  VARO_TIMESTAMPS= run --device "$device" --text-pages 1-2 --no-time tx
  [ "$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{6} varoctl: tx text page [12] OK' <<< "$err")" = 2 ] ||
    fail "stamps by default: $err"
  VARO_TIMESTAMPS= JOURNAL_STREAM=$(stat -c %d:%i "$work/err") run --device "$device" --text-pages 1-2 --no-time tx
  grep -qE '^[0-9]{4}-' <<< "$err" && fail "stamped for the journal: $err"
  VARO_TIMESTAMPS= run --device "$device" --text-pages 1-2 --no-time --progress=json tx
  grep -qE '^[0-9]{4}-' <<< "$err" && fail "JSON progress stamped: $err"
  stop
}

listen_addresses() {
  # What is wrong with the address of --listen, named.
  "$dispsim" --listen 127.0.0.1:0 > "$work/first.out" 2> /dev/null &
  pid=$!
  for _ in $(seq 100); do
    [ -s "$work/first.out" ] && break
    sleep 0.05
  done
  address=$(head -n 1 "$work/first.out")
  address=${address#socket://}
  timeout 10 "$dispsim" --listen "$address" > /dev/null 2> "$work/err"
  status=$?
  [ "$status" = 1 ] || fail "--listen $address twice: exit $status"
  [ "$(cat "$work/err")" = "dispsim: --listen $address: Address already in use" ] ||
    fail "--listen $address twice: $(cat "$work/err")"
  stop
  timeout 10 "$dispsim" --listen no-such-host.invalid:7000 > /dev/null 2> "$work/err"
  [ $? = 1 ] || fail "--listen no-such-host.invalid:7000: not 1"
  grep -qF "dispsim: --listen no-such-host.invalid:7000: cannot resolve no-such-host.invalid: " "$work/err" ||
    fail "--listen no-such-host.invalid:7000: $(cat "$work/err")"
}

finish_case "varoctl's reports" "$case_name"

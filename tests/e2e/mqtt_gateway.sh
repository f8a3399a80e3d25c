#!/usr/bin/env bash
# varo-mqtt against a real Mosquitto broker, started here on a free port of
# 127.0.0.1 with a configuration in the scratch folder, and dispsim signs: a
# text published with mosquitto_pub is on the line byte for byte (the bytes
# varoctl sends for the same page) and in dispsim's pages; results, state,
# availability and discovery are published; the broker restarted and the
# gateway stopped do not lose a request; 20 signs at once; bad payloads get a
# failed result and send nothing; SIGTERM ends a session and the gateway; the
# journal is read back by varoctl history. The fourth argument names the case.
set -u
gateway=$(realpath "$1")
dispsim=$(realpath "$2")
varoctl=$(realpath "$3")
case_name=$4
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/../../tools/free_port.sh"
cd "$work"
pids=()
broker_pid=
gateway_pid=
trap 'for p in $gateway_pid $broker_pid "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT

port=$(free_port)
mkdir -p "$work/broker"
# As root, mosquitto would change to its own user, who cannot write here.
printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence true\npersistence_location %s/broker/\nlog_dest file %s/broker.log\nuser %s\n' \
  "$port" "$work" "$work" "$(id -un)" > "$work/broker.conf"

broker() {
  mosquitto -c "$work/broker.conf" &
  broker_pid=$!
  for _ in $(seq 100); do
    mosquitto_pub -p "$port" -t probe -n 2>/dev/null && return
    sleep 0.05
  done
  fail "the broker does not start: $(cat "$work/broker.log")"
}

stop_broker() {
  kill "$broker_pid"
  wait "$broker_pid" 2>/dev/null
  broker_pid=
}

# sign NAME [DISPSIM ARGS...]: a folder for a 16 x 2 display of type 1 with
# blank text pages, its COM1 a dispsim logging the bytes it takes in
# NAME.log and its text pages in NAME.pages after every session.
sign() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=20\r\nStartGraphPage=1\r\nEndGraphPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\nIdelay=1000\r\nSdelay=0\r\n[Ports]\r\nCOM1=%s\r\n' \
    "$work/$name.dev" > "$work/$name/Config.ini"
  "$dispsim" --config "$work/$name" --pty --link "$work/$name.dev" --log "$work/$name.log" \
    --dump-text "$work/$name.pages" "$@" > "$work/$name.out" 2> "$work/$name.err" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -L "$work/$name.dev" ] && break
    sleep 0.05
  done
}

# start_gateway ARGS...: varo-mqtt on the broker with the state in $work/state,
# waited for until its availability is online.
start_gateway() {
  "$gateway" --broker "mqtt://127.0.0.1:$port" --client-id e2e-gateway --state-dir "$work/state" "$@" \
    > "$work/gateway.out" 2>> "$work/gateway.err" &
  gateway_pid=$!
  # The first message comes at once when one is retained, else as soon as one is published.
  for _ in $(seq 100); do
    [ "$(mosquitto_sub -p "$port" -t varo/availability -C 1 -W 10 2>/dev/null)" = online ] && return
    sleep 0.02
  done
  fail "the gateway does not come online: $(cat "$work/gateway.err")"
}

# stop_gateway: SIGTERM; sets gateway_status.
stop_gateway() {
  kill -TERM "$gateway_pid"
  wait "$gateway_pid"
  gateway_status=$?
  gateway_pid=
}

# listen FILE COUNT TOPIC...: mosquitto_sub in the background writing "topic
# payload" lines to FILE until COUNT messages of the topics have come;
# returns once the subscription is in place, which a retained probe, sent to
# the subscription alone and only once, tells.
listen() {
  local file=$1 count=$2
  shift 2
  local args=() probe="probe/$RANDOM$RANDOM"
  for topic in "$@"; do args+=(-t "$topic"); done
  mosquitto_pub -p "$port" -r -t "$probe" -m ready
  mosquitto_sub -p "$port" -v -t "$probe" "${args[@]}" -C $((count + 1)) -W 20 > "$file" 2>/dev/null &
  listener=$!
  for _ in $(seq 200); do
    grep -q "^$probe ready" "$file" && return
    sleep 0.01
  done
  fail "no subscription for $*"
}

# heard FILE: waits for the listener to have its messages; sets results to
# its lines without the probe. (Not in a subshell, which could not wait.)
heard() {
  wait "$listener"
  results=$(grep -v '^probe/' "$1")
}

publish() {
  mosquitto_pub -p "$port" -q 1 "$@"
}

# shows NAME TEXT: whether dispsim NAME's page dump starts with TEXT, waiting
# for it up to 5 s: dispsim writes the dump just after the session's last
# answer, so the gateway's result may come first.
shows() {
  for _ in $(seq 100); do
    [ "$(head -c ${#2} "$work/$1.pages" 2> /dev/null)" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# rx_bytes NAME: the bytes a dispsim took, one hex pair a line.
rx_bytes() {
  sed -n 's/^rx \([0-9A-F][0-9A-F]\).*/\1/p' "$work/$1.log"
}

text_on_the_line() {
  sign front
  start_gateway --sign "front=$work/front"
  listen "$work/results" 2 varo/front/result
  publish -t varo/front/text/set -m $'Hello\nWorld'
  heard "$work/results"
  results+=$'\n'$(mosquitto_sub -p "$port" -t varo/front/state -v -C 1 -W 2)
  grep -qxF 'varo/front/result {"id":1,"request":"text","sign":"front","status":"accepted"}' <<< "$results" ||
    fail "no accepted result: $results"
  grep -qE '^varo/front/result \{"errors":0,"id":1,"request":"text","seconds":[0-9.]+,"sign":"front","status":"done"\}$' \
    <<< "$results" || fail "no done result: $results"
  grep -qE '^varo/front/state \{"last_transfer":\{"errors":0,"reason":"","request":"text","seconds":[0-9.]+,"status":"done","time":"[0-9T:.Z-]+"\},"pages":\{"1":\["Hello","World"\]\}\}$' \
    <<< "$results" || fail "no state: $results"
  shows front "Hello           World           " ||
    fail "dispsim's page 1: $(head -c 48 "$work/front.pages" | od -c)"
  # The same page sent by varoctl from a copy of the folder puts the same bytes on the line.
  sign copy
  cp "$work/front/testo.txf" "$work/copy/testo.txf"
  "$varoctl" -C "$work/copy" -q --text-pages 1-1 --graphic-pages 0-0 --no-time tx > /dev/null 2>&1 ||
    fail "varoctl tx of the copy"
  [ -s "$work/front.log" ] && [ "$(rx_bytes front)" = "$(rx_bytes copy)" ] ||
    fail "the gateway's bytes differ from varoctl's: $(diff <(rx_bytes front) <(rx_bytes copy) | head)"
  [ "$(mosquitto_sub -p "$port" -t varo/front/availability -C 1 -W 2)" = online ] || fail "front is not online"
  stop_gateway
  [ "$gateway_status" = 0 ] || fail "exit status $gateway_status after SIGTERM"
  [ "$(mosquitto_sub -p "$port" -t varo/availability -C 1 -W 2)" = offline ] || fail "the gateway is not offline"
  [ "$(mosquitto_sub -p "$port" -t varo/front/availability -C 1 -W 2)" = offline ] || fail "front is not offline"
}

folderless_sign() {
  # The dispsim's own folder is not the gateway's: the sign is its device and model alone.
  sign line
  start_gateway --sign "front=device:$work/line.dev,model:Mono 2R16C"
  listen "$work/results" 2 varo/front/result
  publish -t varo/front/text/set -m $'Hello\nWorld'
  heard "$work/results"
  grep -qE '^varo/front/result \{"errors":0,"id":1,"request":"text","seconds":[0-9.]+,"sign":"front","status":"done"\}$' \
    <<< "$results" || fail "no done result: $results $(cat "$work/gateway.err")"
  shows line "Hello           World           " ||
    fail "dispsim's page 1: $(head -c 48 "$work/line.pages" | od -c)"
  # The sign's pages are kept in a folder of its own in the state folder.
  local kept="$work/state/signs/front/testo.txf"
  [ "$(head -c 32 "$kept")" = "Hello           World           " ] || fail "the kept page 1: $(head -c 48 "$kept" | od -c)"
  stop_gateway
  # varoctl without a folder, for the same model and that page, puts the same bytes on the line.
  sign copy
  mkdir "$work/bare"
  "$varoctl" -C "$work/bare" --model 'Mono 2R16C' --device "$work/copy.dev" --text-file "$kept" -q \
    --text-pages 1-1 tx > /dev/null 2>&1 || fail "varoctl tx without a folder"
  [ -s "$work/line.log" ] && [ "$(rx_bytes line)" = "$(rx_bytes copy)" ] ||
    fail "the gateway's bytes differ from varoctl's: $(diff <(rx_bytes line) <(rx_bytes copy) | head)"
  # --check names an unknown model and a device spelt wrong, and exits as for any configuration error.
  "$gateway" --check --sign "front=device:ttyUSB0,model:Mono 2R16C" --sign "back=device:sim://,model:Mono 9R99C" \
    > "$work/out" 2>&1
  [ $? = 78 ] && [ "$(head -n 1 "$work/out")" = "varo-mqtt: sign front: device 'ttyUSB0': a device path from /, socket://HOST:PORT, rfc2217://HOST:PORT or sim://" ] &&
    grep -qxE "varo-mqtt: sign back: no model 'Mono 9R99C' in the display catalogue; it has 1 Mono 2R16C, .+" "$work/out" ||
    fail "--check of folderless signs: $(cat "$work/out")"
  "$gateway" --check --sign "front=device:/dev/ttyUSB7,model:2" > "$work/out" 2>&1 &&
    [ "$(cat "$work/out")" = "varo-mqtt: the configuration is right: broker mqtt://127.0.0.1:1883, signs front" ] ||
    fail "--check of a folderless sign: $(cat "$work/out")"
}

discovery() {
  sign front
  sign back
  start_gateway --sign "front=$work/front" --sign "back=$work/back"
  mosquitto_sub -p "$port" -t 'homeassistant/#' -v -C 14 -W 5 > "$work/discovery"
  [ "$(grep -c '^homeassistant/[a-z_]*/varo_\(front\|back\)/[a-z_]*/config {' "$work/discovery")" = 14 ] ||
    fail "discovery: $(cat "$work/discovery")"
  grep -qF 'homeassistant/text/varo_front/message/config {"availability":[{"topic":"varo/availability"},{"topic":"varo/front/availability"}],"availability_mode":"all","command_topic":"varo/front/text/set",' \
    "$work/discovery" || fail "no text entity for front: $(cat "$work/discovery")"
  grep -qF '"state_topic":"varo/front/state","unique_id":"varo_front_brightness","value_template":"{{ value_json.brightness | default('"'None'"') }}"}' \
    "$work/discovery" || fail "no brightness state for front: $(grep brightness "$work/discovery")"
  stop_gateway
  # back leaves the configuration: its entities are taken back.
  start_gateway --sign "front=$work/front"
  sleep 0.2
  mosquitto_sub -p "$port" -t 'homeassistant/#' -v -W 1 > "$work/discovery" 2>/dev/null
  [ "$(grep -c varo_front "$work/discovery")" = 7 ] && ! grep -q varo_back "$work/discovery" ||
    fail "after back left: $(cat "$work/discovery")"
  stop_gateway
}

# brightness_of SIGN: the brightness in the sign's retained state, "" when none.
brightness_of() {
  mosquitto_sub -p "$port" -t "varo/$1/state" -C 1 -W 2 | grep -o '"brightness":[0-9]*'
}

brightness_state() {
  # A display that takes a brightness, of the legacy family and not multiplexed: the demo's
  # settings for its 4 x 16 model, refreshed directly.
  mkdir -p "$work/lamp"
  sed -e 's/^DispNum=.*/DispNum=6\r/' -e '/^Disp06=/s/     16      0/     16      2/' -e "s|^COM1=.*|COM1=$work/lamp.dev\r|" \
    "$(dirname "$gateway")/../../examples/demo/Config.ini" > "$work/lamp/Config.ini"
  "$dispsim" --config "$work/lamp" --pty --link "$work/lamp.dev" > /dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -L "$work/lamp.dev" ] && break
    sleep 0.05
  done
  start_gateway --sign "lamp=$work/lamp"
  [ -z "$(brightness_of lamp)" ] || fail "a brightness before any was sent: $(brightness_of lamp)"
  listen "$work/results" 2 varo/lamp/result
  publish -t varo/lamp/command/set -m '{"command": "brightness", "high": 7}'
  heard "$work/results"
  grep -q '"status":"done"' <<< "$results" || fail "brightness: $results"
  [ "$(brightness_of lamp)" = '"brightness":7' ] || fail "the state after brightness 7: $(brightness_of lamp)"
  stop_gateway
  # After a restart the level is the journal's.
  mosquitto_pub -p "$port" -r -t varo/lamp/state -n
  start_gateway --sign "lamp=$work/lamp"
  [ "$(brightness_of lamp)" = '"brightness":7' ] || fail "the state after a restart: $(brightness_of lamp)"
  stop_gateway
}

bad_payloads() {
  sign front
  start_gateway --sign "front=$work/front"
  listen "$work/results" 6 'varo/+/result'
  publish -t varo/nowhere/text/set -m Hello
  publish -t varo/front/pages/set -m '[{"page": 1,'
  head -c 70000 /dev/zero | tr '\0' a | publish -t varo/front/text/set -s
  publish -t varo/front/text/set -m 'A row far too long for this sign'
  publish -t varo/front/command/set -m blink
  publish -t varo/front/text/set -m '{"rows": ["x"], "colour": "red"}'
  heard "$work/results"
  expected='varo/nowhere/result {"id":1,"reason":"unknown sign nowhere","request":"text","sign":"nowhere","status":"failed"}
varo/front/result {"id":2,"reason":"invalid JSON at character 12: unterminated object","request":"pages","sign":"front","status":"failed"}
varo/front/result {"id":3,"reason":"the payload is 70000 bytes, over 64 KiB","request":"text","sign":"front","status":"failed"}
varo/front/result {"id":4,"reason":"page 1: row 1 has 32 characters, 16 over the 16 of a row (--flow breaks it)","request":"text","sign":"front","status":"failed"}
varo/front/result {"id":5,"reason":"a command is 1 to 5 or clear-all, clear-block, schedule-on, schedule-off, brightness","request":"command","sign":"front","status":"failed"}'
  [ "$(head -n 5 <<< "$results")" = "$expected" ] || fail "results: $results"
  grep -qE '^varo/front/result \{"id":6,"reason":"page 1: [^"]+","request":"text","sign":"front","status":"failed"\}$' \
    <<< "$results" || fail "colour on a monochrome sign: $results"
  [ ! -s "$work/front.log" ] || fail "bytes on the line: $(head "$work/front.log")"
  stop_gateway
}

broker_restart() {
  sign front
  start_gateway --sign "front=$work/front"
  stop_broker
  broker
  # The gateway reconnects within its first backoff and takes a request published then.
  listen "$work/results" 2 varo/front/result
  publish -t varo/front/text/set -m 'after restart'
  heard "$work/results"
  grep -q '"status":"done"' <<< "$results" || fail "after the broker restarted: $results $(cat "$work/gateway.err")"
  shows front "after restart   " || fail "page 1: $(head -c 32 "$work/front.pages")"
  # A request published while the gateway is away waits in its session at the broker.
  stop_gateway
  publish -t varo/front/text/set -m 'while away'
  listen "$work/results" 2 varo/front/result
  start_gateway --sign "front=$work/front"
  heard "$work/results"
  grep -q '"status":"done"' <<< "$results" || fail "published while away: $results"
  shows front "while away      " || fail "page 1: $(head -c 32 "$work/front.pages")"
  stop_gateway
}

twenty_signs() {
  local signs=()
  for n in $(seq 20); do
    sign "s$n"
    signs+=(--sign "s$n=$work/s$n")
  done
  start_gateway "${signs[@]}"
  listen "$work/results" 40 'varo/+/result'
  for n in $(seq 20); do publish -t "varo/s$n/text/set" -m "sign $n"; done
  heard "$work/results"
  [ "$(grep -c '"status":"done"' <<< "$results")" = 20 ] || fail "20 signs: $results"
  for n in $(seq 20); do
    shows "s$n" "$(printf '%-16s' "sign $n")" || fail "s$n: $(head -c 16 "$work/s$n.pages")"
  done
  stop_gateway
}

sigterm_mid_session() {
  sign front --baud 9600
  start_gateway --sign "front=$work/front"
  listen "$work/results" 2 varo/front/result
  publish -t varo/front/pages/set -m "[$(for p in $(seq 1 19); do printf '{"page":%d,"rows":["page %d"]},' "$p" "$p"; done){\"page\":20,\"rows\":[\"last\"]}]"
  for _ in $(seq 200); do
    [ -s "$work/front.log" ] && break
    sleep 0.01
  done
  local started=$(date +%s%N)
  stop_gateway
  local ms=$(( ($(date +%s%N) - started) / 1000000 ))
  [ "$gateway_status" = 0 ] || fail "exit status $gateway_status"
  [ "$ms" -lt 1500 ] || fail "the gateway took $ms ms to stop"
  heard "$work/results"
  grep -qF '"reason":"cancelled: the gateway is stopping"' <<< "$results" || fail "results: $results"
  [ "$(mosquitto_sub -p "$port" -t varo/front/availability -C 1 -W 2)" = offline ] || fail "front is not offline"
}

retained_replay() {
  sign front
  start_gateway --sign "front=$work/front"
  listen "$work/results" 2 varo/front/result
  publish -r -t varo/front/text/set -m 'kept'
  heard "$work/results"
  stop_gateway
  : > "$work/front.log"
  listen "$work/results" 1 varo/front/result
  start_gateway --sign "front=$work/front"
  heard "$work/results"
  grep -qF '"reason":"the sign shows it already","request":"text","sign":"front","status":"done"' <<< "$results" ||
    fail "the retained request: $results"
  [ ! -s "$work/front.log" ] || fail "sent again: $(head -3 "$work/front.log")"
  stop_gateway
  publish -r -t varo/front/text/set -n
}

priority_duration_and_response() {
  sign front
  start_gateway --sign "front=$work/front"
  listen "$work/results" 2 varo/front/result
  publish -t varo/front/text/set -m 'normal'
  heard "$work/results"
  # MQTT 5: the results go to the response topic too, with the correlation data.
  mosquitto_sub -p "$port" -V 5 -t reply/alarm -F '%t %D %p' -C 2 -W 10 > "$work/replies" &
  local replies=$!
  listen "$work/results" 3 varo/front/result
  publish -V 5 -D publish response-topic reply/alarm -D publish correlation-data alarm-7 \
    -t varo/front/text/set -m '{"rows": ["ALARM"], "priority": true, "duration": 1}'
  wait "$replies"
  grep -qxF 'reply/alarm alarm-7 {"id":2,"request":"text","sign":"front","status":"accepted"}' "$work/replies" &&
    grep -qE '^reply/alarm alarm-7 \{"errors":0,"id":2,"request":"text","seconds":[0-9.]+,"sign":"front","status":"done"\}$' \
      "$work/replies" || fail "replies: $(cat "$work/replies")"
  shows front "ALARM           " || fail "page 1 during the alarm: $(head -c 16 "$work/front.pages")"
  # At the end of its duration the page it replaced is back.
  heard "$work/results"
  grep -qE '^varo/front/result \{"errors":0,"id":3,"request":"text","seconds":[0-9.]+,"sign":"front","status":"done"\}$' \
    <<< "$results" || fail "no restore: $results"
  shows front "normal          " || fail "page 1 after the alarm: $(head -c 16 "$work/front.pages")"
  [ "$(head -c 16 "$work/front/testo.txf")" = "normal          " ] || fail "the folder's page 1: $(head -c 16 "$work/front/testo.txf")"
  stop_gateway
}

# stopped_within_a_second: SIGTERM to the gateway, which exits 0 within a second.
stopped_within_a_second() {
  local started=$(date +%s%N)
  stop_gateway
  local ms=$(( ($(date +%s%N) - started) / 1000000 ))
  [ "$gateway_status" = 0 ] || fail "$1: exit status $gateway_status"
  [ "$ms" -lt 1000 ] || fail "$1: the gateway took $ms ms to stop"
}

no_broker() {
  sign front
  # Nothing listens: the gateway runs, tries again after its first backoff, and stops at once.
  local nobody
  nobody=$(free_port)
  "$gateway" --broker "mqtt://127.0.0.1:$nobody" --client-id e2e-gateway --state-dir "$work/state" \
    --sign "front=$work/front" > /dev/null 2> "$work/gateway.err" &
  gateway_pid=$!
  for _ in $(seq 100); do
    grep -q "trying again in 1 s" "$work/gateway.err" && break
    sleep 0.02
  done
  grep -q "^varo-mqtt: broker 127.0.0.1:$nobody: Connection refused; trying again in 1 s$" "$work/gateway.err" ||
    fail "no broker: $(cat "$work/gateway.err")"
  stopped_within_a_second "no broker"
  # A broker that never answers (its queue of connections full, so that the
  # gateway's connection hangs): the gateway still stops at once.
  local silent
  silent=$(free_port)
  perl -MIO::Socket::INET -e '
    my $listener = IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => $ARGV[0], Listen => 1, ReuseAddr => 1)
      or die "listen: $!";
    my @queued = map { IO::Socket::INET->new(PeerAddr => "127.0.0.1", PeerPort => $ARGV[0], Blocking => 0) } 1 .. 8;
    $| = 1;
    print "ready\n";
    sleep 30;' "$silent" > "$work/silent.out" &
  pids+=($!)
  for _ in $(seq 100); do
    grep -q ready "$work/silent.out" && break
    sleep 0.02
  done
  "$gateway" --broker "mqtt://127.0.0.1:$silent" --client-id e2e-gateway --state-dir "$work/state" \
    --sign "front=$work/front" > /dev/null 2> "$work/gateway.err" &
  gateway_pid=$!
  sleep 0.3
  stopped_within_a_second "a broker that does not answer"
  [ ! -s "$work/gateway.err" ] || fail "the start-up waited on the connection: $(cat "$work/gateway.err")"
}

# ca NAME: a certificate authority of its own, NAME.crt and NAME.key.
ca() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$work/$1.key" -out "$work/$1.crt" \
    -days 1 -subj "/CN=$1" 2> /dev/null
}

tls() {
  ca trusted
  ca stranger
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$work/server.key" \
    -out "$work/server.csr" -subj /CN=localhost 2> /dev/null
  printf 'subjectAltName=DNS:localhost\n' > "$work/server.ext"
  openssl x509 -req -in "$work/server.csr" -CA "$work/trusted.crt" -CAkey "$work/trusted.key" -CAcreateserial \
    -out "$work/server.crt" -days 1 -extfile "$work/server.ext" 2> /dev/null
  local tls_port
  tls_port=$(free_port)
  stop_broker
  printf 'listener %s 127.0.0.1\ncafile %s\ncertfile %s\nkeyfile %s\n' "$tls_port" "$work/trusted.crt" \
    "$work/server.crt" "$work/server.key" >> "$work/broker.conf"
  broker
  sign front
  # A broker whose certificate no CA given vouches for is never trusted.
  "$gateway" --broker "mqtts://localhost:$tls_port" --ca-file "$work/stranger.crt" --client-id e2e-gateway \
    --state-dir "$work/state" --sign "front=$work/front" > /dev/null 2> "$work/stranger.err" &
  local stranger=$!
  for _ in $(seq 100); do
    grep -q "trying again" "$work/stranger.err" && break
    sleep 0.02
  done
  [ -z "$(mosquitto_sub -p "$port" -t varo/availability -C 1 -W 1 2> /dev/null)" ] || fail "online through an untrusted broker"
  kill -TERM "$stranger"
  wait "$stranger"
  grep -q "trying again in 1 s" "$work/stranger.err" || fail "the refused broker: $(cat "$work/stranger.err")"
  # With the broker's CA, over TLS, a text reaches the sign.
  start_gateway --broker "mqtts://localhost:$tls_port" --ca-file "$work/trusted.crt" --sign "front=$work/front"
  listen "$work/results" 2 varo/front/result
  publish -t varo/front/text/set -m 'over TLS'
  heard "$work/results"
  grep -q '"status":"done"' <<< "$results" || fail "over TLS: $results"
  stop_gateway
}

history_and_check() {
  sign front
  start_gateway --sign "front=$work/front"
  listen "$work/results" 3 varo/front/result
  publish -t varo/front/text/set -m 'one'
  publish -t varo/front/command/set -m 'nine'
  heard "$work/results"
  stop_gateway
  "$varoctl" history --state-dir "$work/state" > "$work/history"
  grep -qE '^[0-9T:.Z-]+ +front +text +done +0 +[0-9]+\.[0-9]{2}  $' "$work/history" || fail "history: $(cat "$work/history")"
  grep -qE '^[0-9T:.Z-]+ +front +command +failed +0 +0\.00  a command is 1 to 5' "$work/history" ||
    fail "history: $(cat "$work/history")"
  "$varoctl" history --state-dir "$work/state" --sign back --json > "$work/history"
  [ "$(cat "$work/history")" = '{"history":[]}' ] || fail "history of back: $(cat "$work/history")"
  "$varoctl" history --state-dir "$work/state" --since 1h --json | grep -q '"payload":"one"' || fail "history --since 1h"
  "$varoctl" history --state-dir "$work/state" --since soon > /dev/null 2>&1
  [ $? = 64 ] || fail "history --since soon"
  "$gateway" --check --sign "front=$work/front" > "$work/out" 2>&1 &&
    [ "$(cat "$work/out")" = "varo-mqtt: the configuration is right: broker mqtt://127.0.0.1:1883, signs front" ] ||
    fail "--check: $(cat "$work/out")"
  printf '[broker]\nurl = mqtts://broker.example\n[signs]\nfront = %s\nback = %s/nowhere\n' "$work/front" "$work" > "$work/gateway.ini"
  "$gateway" --config "$work/gateway.ini" --check > "$work/out" 2>&1
  [ $? = 78 ] && [ "$(cat "$work/out")" = "varo-mqtt: mqtts:// needs a CA file (ca_file, --ca-file)
varo-mqtt: sign back: no Config.ini in $work/nowhere" ] || fail "--check of a wrong file: $(cat "$work/out")"
}

broker
finish_case "varo-mqtt against mosquitto" "$case_name"

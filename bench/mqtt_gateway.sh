#!/usr/bin/env bash
# varo-mqtt with 50 signs: one gateway, one local Mosquitto broker (started
# here on a free port), 50 dispsim paced at 9600 baud, each its own device.
# One text is published to each sign by one client at once (QoS 1): the time
# from each publish to the sign's first byte on its line (median and max; goal
# under 20 ms median quiet, under 100 ms under load), and the time until the
# last sign's last byte beside one sign's session alone (goal: within 1.05
# times), and the processor time a request costs the gateway's main thread
# (which takes every request in turn) and all its threads. Then the idle
# gateway over WINDOW seconds (default 10): CPU %, wake-ups a second
# (voluntary context switches of all its threads) and its resident memory. Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
signs=${SIGNS:-50}
window=${WINDOW:-10}
gateway="$here/build/bin/varo-mqtt"
publisher="$here/build/bench/mqtt_publish"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT

. "$here/tools/free_port.sh"
port=$(free_port)
printf 'listener %s 127.0.0.1\nallow_anonymous true\nuser %s\n' "$port" "$(id -un)" > "$work/broker.conf"
mosquitto -c "$work/broker.conf" 2> /dev/null &
pids+=($!)
for _ in $(seq 100); do mosquitto_pub -p "$port" -t probe -n 2> /dev/null && break; sleep 0.05; done

arguments=()
for n in $(seq 0 "$signs"); do
  dir="$work/s$n"
  mkdir -p "$dir"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=1\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\nIdelay=1000\r\nSdelay=0\r\n[Ports]\r\nCOM1=%s\r\n' \
    "$dir/dev" > "$dir/Config.ini"
  "${display[@]}" --config "$dir" --pty --baud 9600 --link "$dir/dev" --log "$dir/log" --log-times > /dev/null 2>&1 &
  pids+=($!)
  arguments+=(--sign "s$n=$dir")
done
for n in $(seq 0 "$signs"); do
  for _ in $(seq 100); do [ -L "$work/s$n/dev" ] && break; sleep 0.05; done
done
"$gateway" --broker "mqtt://127.0.0.1:$port" --client-id bench --state-dir "$work/state" "${arguments[@]}" 2> "$work/gateway.err" &
gateway_pid=$!
pids+=($gateway_pid)
for _ in $(seq 200); do
  [ "$(mosquitto_sub -p "$port" -t varo/availability -C 1 -W 1 2> /dev/null)" = online ] && break
  sleep 0.05
done

# send FILE SIGN...: one text to each sign, the publish times into FILE, and
# waits for each sign's done result.
send() {
  local file=$1
  shift
  local topics=()
  for sign in "$@"; do topics+=("varo/$sign/text/set"); done
  mosquitto_sub -p "$port" -t 'varo/+/result' -C $(($# * 2)) -W 60 > "$work/results" &
  local listener=$!
  sleep 0.3
  "$publisher" "$port" "Bench $RANDOM" "${topics[@]}" > "$file"
  wait "$listener"
  [ "$(grep -c '"status":"done"' "$work/results")" = $# ] || { echo "mqtt_gateway: not every sign done" >&2; exit 1; }
}

# first_byte SIGN / last_byte SIGN: when the sign's line took its first and last byte.
first_byte() { awk '/^rx / { print $3; exit }' "$work/$1/log"; }
last_byte() { awk '/^(rx|tx) / { t = $3 } END { print t }' "$work/$1/log"; }

# One sign alone: s0.
send "$work/alone" s0
alone_start=$(cat "$work/alone")
alone=$(awk -v a="$alone_start" -v b="$(last_byte s0)" 'BEGIN { printf "%.3f", b - a }')

# cpu_ns TASKS...: the processor time the gateway's tasks (threads) have had, in ns.
cpu_ns() { cat "$@" | awk '{ ns += $1 } END { printf "%d", ns }'; }
main_thread=/proc/$gateway_pid/task/$gateway_pid/schedstat

for n in $(seq "$signs"); do : > "$work/s$n/log"; done
names=()
for n in $(seq "$signs"); do names+=("s$n"); done
main_before=$(cpu_ns "$main_thread")
all_before=$(cpu_ns /proc/"$gateway_pid"/task/*/schedstat)
send "$work/published" "${names[@]}"
main_per_request=$(awk -v c=$(($(cpu_ns "$main_thread") - main_before)) -v n="$signs" 'BEGIN { printf "%.2f", c / n / 1e6 }')
all_per_request=$(awk -v c=$(($(cpu_ns /proc/"$gateway_pid"/task/*/schedstat) - all_before)) -v n="$signs" \
  'BEGIN { printf "%.2f", c / n / 1e6 }')
: > "$work/latency"
last=0
for n in $(seq "$signs"); do
  published=$(sed -n "${n}p" "$work/published")
  awk -v a="$published" -v b="$(first_byte "s$n")" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }' >> "$work/latency"
  last=$(awk -v l="$last" -v b="$(last_byte "s$n")" 'BEGIN { print (b > l ? b : l) }')
done
all=$(awk -v a="$(head -n 1 "$work/published")" -v b="$last" 'BEGIN { printf "%.3f", b - a }')

table="varo-mqtt, one text to each of $signs signs at 9600 baud"
figure "$table" "publish to first byte on the line, ms (min / median / max)" "$(spread %.2f < "$work/latency")"
figure "$table" "the gateway's main thread: processor time a request, ms" "$main_per_request"
figure "$table" "the gateway, all threads: processor time a request (its whole session), ms" "$all_per_request"
figure "$table" "one sign alone: publish to its last byte, s" "$alone"
figure "$table" "all $signs signs: first publish to the last byte, s" "$all"
figure "$table" "all $signs signs / one sign alone (goal: 1.05 at most)" "$(awk -v a="$all" -v b="$alone" 'BEGIN { printf "%.3f", a / b }')"

# The idle gateway: CPU nanoseconds and voluntary context switches of all its threads.
sample() {
  cat /proc/"$gateway_pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d ", ns }'
  cat /proc/"$gateway_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
sleep 1
read -r cpu_before switches_before < <(sample)
sleep "$window"
read -r cpu_after switches_after < <(sample)
idle="varo-mqtt idle with $signs signs, over $window s"
figure "$idle" "CPU %" "$(awk -v c=$((cpu_after - cpu_before)) -v w="$window" 'BEGIN { printf "%.3f", c / (w * 1e7) }')"
figure "$idle" "wake-ups a second (goal: the keep-alive's alone)" "$(awk -v s=$((switches_after - switches_before)) -v w="$window" 'BEGIN { printf "%.2f", s / w }')"
figure "$idle" "resident memory, MiB" "$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' /proc/"$gateway_pid"/status)"

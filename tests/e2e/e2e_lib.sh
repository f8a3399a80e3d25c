# What the end-to-end scripts share; sourced after setting varoctl and dispsim.
# Every script gets a scratch folder, work, removed at the end with any
# dispsim still running.

work=$(mktemp -d)
pid=
failures=0
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# launch FOLDER ARGS...: dispsim with the geometry of the folder's Config.ini
# and the arguments (--pty, or --listen HOST:PORT, and more); the device it
# prints becomes COM1 of the folder's [Ports].
launch() {
  local folder=$1
  shift
  "$dispsim" --config "$folder" "$@" > "$folder/dispsim.out" 2> "$folder/dispsim.err" &
  pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/dispsim.out" ] && break
    sleep 0.05
  done
  printf '[Ports]\r\nCOM1=%s\r\n' "$(head -n 1 "$folder/dispsim.out")" >> "$folder/Config.ini"
}

# stop: ends the dispsim launched last.
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
}

# finish NAME: the closing line and the exit status of the script.
finish() {
  [ "$failures" = 0 ] && echo "$1: all passed"
  [ "$failures" = 0 ]
}

# finish_case NAME CASE: runs the script's function CASE, the part of the
# script one test runs, then ends as finish does.
finish_case() {
  declare -F "$2" > /dev/null || { echo "$1: no case $2"; exit 2; }
  "$2"
  finish "$1: $2"
}

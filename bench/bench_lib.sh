# What the bench scripts share; sourced first. Gives the script a scratch
# folder, work, removed at the end with the dispsim still running. Figures go
# out as lines TABLE<TAB>ROW<TAB>VALUE, which bench/run-all.sh puts into tables.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
varoctl="$here/build/bin/varoctl"
dispsim="$here/build/bin/dispsim"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# pin "$@": runs the calling script again pinned to two cores, unless it is.
pin() {
  [ -n "${BENCH_PINNED:-}" ] || BENCH_PINNED=1 exec taskset -c 0,1 "$0" "$@"
}

# need COMMAND PACKAGE: installs the Debian package when the command is missing.
need() {
  command -v "$1" > /dev/null && return
  local sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing $2" >&2
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$2" > /dev/null ||
    { $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q > /dev/null &&
      $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$2" > /dev/null; }
}

# dispsim stands for the display, a machine of its own: where this user may,
# it runs under a real-time scheduling policy, so that a loaded machine delays
# the program measured and not the meter.
display=("$dispsim")
chrt -f 10 true 2> /dev/null && display=(chrt -f 10 "$dispsim")

# launch FOLDER ARGS...: dispsim with the arguments behind COM1 of the folder's
# Config.ini; its output in FOLDER/dispsim.out and .err.
launch() {
  local folder=$1
  shift
  rm -f "$folder/dispsim.out"
  "${display[@]}" "$@" > "$folder/dispsim.out" 2> "$folder/dispsim.err" &
  pid=$!
  for _ in $(seq 100); do [ -s "$folder/dispsim.out" ] && break; sleep 0.05; done
  printf '[Ports]\r\nCOM1=%s\r\n' "$(head -n 1 "$folder/dispsim.out")" >> "$folder/Config.ini"
}

# transfer_folder FOLDER DISPNUM SPEEDCODE: a working folder for a 16 x 4
# display of that type at that speed, with 100 text pages (80 bytes) and 20
# graphic pages to send, Sdelay 0 and no time settings.
transfer_folder() {
  mkdir -p "$1"
  printf '[VaroSettings]\r\nDispNum=%s\r\nDisp%02d=Mono 4R16C        4     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=100\r\nStartGraphPage=1\r\nEndGraphPage=20\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=32\r\n[CommPort]\r\nIdelay=1000\r\nSdelay=0\r\nInitBaudRate=%s\r\nCurrBaudRate=%s\r\n' \
    "$2" "$2" "$3" "$3" > "$1/Config.ini"
  head -c 8000 /dev/urandom | tr 'S' 's' > "$1/testo.txf"
  head -c 20000 /dev/urandom | tr 'S' 's' > "$1/grafiche.rdr"
}

# stop: ends the dispsim launched last.
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  pid=
}

# spread FORMAT: "min / median / max" of the numbers on standard input.
spread() {
  sort -g | awk -v f="$1" '{ v[NR] = $1 }
    END { if (!NR) { print "no runs"; exit }
          m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf f " / " f " / " f "\n", v[1], m, v[NR] }'
}

# figure TABLE ROW VALUE
figure() {
  printf '%s\t%s\t%s\n' "$1" "$2" "$3"
}

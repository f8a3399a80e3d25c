#!/usr/bin/env bash
# dispsim --window: the face starts with the display empty, plays the pages of
# a transfer from varoctl as soon as the session has stored them, and ends
# with dispsim.
set -u
varoctl=$1
dispsim=$2
demo=$3
. "$(dirname "$0")/e2e_lib.sh"
export QT_QPA_PLATFORM=offscreen

# wait_for FILE TEXT: up to 10 s for the text to appear in the file.
wait_for() {
  for _ in $(seq 200); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

sign="$work/sign"
mkdir "$sign"
cp "$demo"/* "$sign/"
sed -i '/^\[Ports\]/,+1d' "$sign/Config.ini"  # launch names the pseudo-terminal
launch "$sign" --pty --window --dump-text "$sign/shown.txf" --dump-graphic "$sign/shown.rdr"
wait_for "$sign/dispsim.err" "dispsim-face: no pages yet" || fail "the face did not start: $(cat "$sign/dispsim.err")"
face=$(cat "/proc/$pid/task/$pid/children" 2>/dev/null)
[ -n "$face" ] || fail "no face process under dispsim"

(cd "$sign" && "$varoctl" tx > tx.out 2>&1) || fail "tx exit $?: $(cat "$sign/tx.out")"
wait_for "$sign/dispsim.err" "dispsim-face: 5 text page(s) and 2 graphic page(s)" ||
  fail "the face did not show the transfer: $(cat "$sign/dispsim.err")"
cmp -s "$sign/shown.txf" "$sign/testo.txf" || fail "the face's text pages are not the pages sent"
cmp -s "$sign/shown.rdr" "$sign/grafiche.rdr" || fail "the face's graphic pages are not the pages sent"

stop
for _ in $(seq 100); do [ -n "$face" ] && [ -d "/proc/$face" ] && sleep 0.05; done
[ -n "$face" ] && [ -d "/proc/$face" ] && fail "the face outlived dispsim" && kill "$face"

# --window without --config: a usage error.
"$dispsim" --pty --window > /dev/null 2>&1
[ $? = 64 ] || fail "--window without --config is not refused"

# --help and --version answer without a display server.
face_program="$(dirname "$dispsim")/dispsim-face"
for option in --help --version; do
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$face_program" $option > "$work/face.out" 2> "$work/face.err" ||
    fail "dispsim-face $option without a display: exit $?: $(cat "$work/face.err")"
done
grep -q "^dispsim-face " "$work/face.out" || fail "dispsim-face --version: $(cat "$work/face.out")"

finish "dispsim's face end to end"

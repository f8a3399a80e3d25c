#!/usr/bin/env bash
# A logo from a PNG to the display and back: graphic-pages puts it on page 3
# and shows it as LEDs, varoctl sends the graphic pages to dispsim and receives
# them into another file, which holds the same page 3 byte for byte. Both
# display families.
set -u
tool=$(realpath "$1")
varoctl=$(realpath "$2")
dispsim=$(realpath "$3")
fixtures=$(realpath "$4")
. "$(dirname "$0")/e2e_lib.sh"

# send_and_receive NAME DISPNUM ENTRY
send_and_receive() {
  local folder="$work/$1"
  mkdir -p "$folder"
  printf '[VaroSettings]\r\nDispNum=%s\r\nDisp%02d=%s\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=1\r\nStartGraphPage=1\r\nEndGraphPage=3\r\nDisplayNum=1\r\nUpdateTime=1\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=6\r\nIdelay=1000\r\nSdelay=0\r\n[Path]\r\nTextPath=testo.txf\r\nGraphPath=grafiche.rdr\r\n' \
    "$2" "$2" "$3" > "$folder/Config.ini"
  printf '%48s' '' > "$folder/testo.txf"

  (cd "$folder" && "$tool" import "$fixtures/logo_96x16.png" grafiche.rdr 3) || fail "$1: import"
  tail -c 192 "$folder/grafiche.rdr" | cmp -s - "$fixtures/logo_96x16.rdr" || fail "$1: page 3 is not the logo"
  (cd "$folder" && "$tool" export grafiche.rdr 3 leds.png --led --scale 4) || fail "$1: export --led"
  [ "$(od -An -tu1 -j16 -N8 "$folder/leds.png" | awk '{print $3*256+$4 "x" $7*256+$8}')" = 384x64 ] ||
    fail "$1: the LED picture is not 384 x 64"

  launch "$folder" --pty
  (cd "$folder" && "$varoctl" tx > tx.out 2>&1) || fail "$1: tx exit $?: $(cat "$folder/tx.out")"
  sed -i 's/^GraphPath=grafiche.rdr/GraphPath=received.rdr/' "$folder/Config.ini"
  (cd "$folder" && "$varoctl" rx > rx.out 2>&1) || fail "$1: rx exit $?: $(cat "$folder/rx.out")"
  stop
  cmp -s "$folder/grafiche.rdr" "$folder/received.rdr" || fail "$1: the pages received differ from those sent"
  tail -c 192 "$folder/received.rdr" | cmp -s - "$fixtures/logo_96x16.rdr" || fail "$1: page 3 came back changed"
}

send_and_receive first-family 1 'Mono 2R16C        2     16      0      1      4      1'
send_and_receive legacy-family 6 'Mono 2R16C        2     16      0      2      2      1'

finish "logo to the display and back"

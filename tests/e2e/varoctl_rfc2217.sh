#!/usr/bin/env bash
# varoctl through Debian's ser2net, which serves dispsim's pseudo-terminal as
# an RFC 2217 device server: pages sent and received back byte for byte (255
# included), and the display side sees the session's speed switch at the
# working speed. Installs ser2net when it is missing; skips (status 77) only
# when it cannot be installed. Also: device strings with a bad port number.
set -u
varoctl=$1
dispsim=$2
. "$(dirname "$0")/e2e_lib.sh"
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# config FOLDER [DEVICE]: a working folder at 9600 baud that works at 19200, COM1 at DEVICE.
config() {
  mkdir -p "$1"
  printf '[VaroSettings]\r\nDispNum=1\r\nDisp01=Mono 2R16C        2     16      0      1      4      1\r\n[DisplaySettings]\r\nStartTextPage=1\r\nEndTextPage=3\r\nStartGraphPage=1\r\nEndGraphPage=2\r\nDisplayNum=1\r\nUpdateTime=2\r\nLanguage=2\r\n[Modem]\r\nCommSystem=1\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=6\r\nIdelay=1000\r\nSdelay=0\r\n[Path]\r\nTextPath=%s/testo.txf\r\nGraphPath=%s/grafiche.rdr\r\nSchedPath=%s/time.sch\r\n' \
    "$1" "$1" "$1" > "$1/Config.ini"
  [ $# = 2 ] && printf '[Ports]\r\nCOM1=%s\r\n' "$2" >> "$1/Config.ini"
}

# A port number outside 1 to 65535 is refused with its reason on row 1; nothing is sent.
folder="$work/range"
config "$folder" "socket://127.0.0.1:99999"
(cd "$folder" && "$varoctl" tx > out 2> err)
status=$?
[ "$status" = 2 ] || fail "port 99999: exit $status"
[ "$(sed -n 2p "$folder/out")" = "     Port number not 1 to 65535: socket://127.0.0.1:99999" ] ||
  fail "port 99999: row 1 is '$(sed -n 2p "$folder/out")'"
grep -qxF "varoctl: cannot open COM1 (socket://127.0.0.1:99999): Port number not 1 to 65535: socket://127.0.0.1:99999" \
  "$folder/err" || fail "port 99999: standard error is '$(cat "$folder/err")'"

ser2net=$(command -v ser2net || echo /usr/sbin/ser2net)
if [ ! -x "$ser2net" ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ser2net ||
    { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
      "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ser2net; }
  } > "$work/apt.log" 2>&1
  if [ ! -x "$ser2net" ]; then
    echo "SKIPPED: ser2net is missing and could not be installed: $(tail -n 1 "$work/apt.log")"
    exit 77
  fi
fi

folder="$work/rfc2217"
config "$folder"
head -c 144 /dev/urandom | tr 'S' 's' > "$folder/pages.txf"
head -c 384 /dev/urandom | tr 'S' 's' > "$folder/pages.rdr"
# 255 travels doubled between varoctl and ser2net: make sure some do.
printf '\377\377s\377' | dd of="$folder/pages.txf" bs=1 seek=10 conv=notrunc 2> /dev/null
cp "$folder/pages.txf" "$folder/testo.txf"
cp "$folder/pages.rdr" "$folder/grafiche.rdr"
launch "$folder" --pty
pty=$(head -n 1 "$folder/dispsim.out")

# ser2net on a free loopback port: one not taken, and listening once started.
listening() { (exec 3<> "/dev/tcp/127.0.0.1/$1") 2> /dev/null; }
port=
for _ in 1 2 3 4 5; do
  candidate=$((20000 + RANDOM % 40000))
  listening "$candidate" && continue
  "$ser2net" -n -u -Y "connection: &c1#  accepter: telnet(rfc2217),tcp,127.0.0.1,$candidate#  connector: serialdev,$pty,9600n81,local" \
    > "$work/ser2net.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    listening "$candidate" && port=$candidate && break 2
    kill -0 "$server" 2> /dev/null || break
    sleep 0.05
  done
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  server=
done
[ -n "$port" ] || { fail "ser2net does not listen: $(cat "$work/ser2net.log")"; finish "varoctl through ser2net"; exit; }
sed -i "s|^COM1=.*|COM1=rfc2217://127.0.0.1:$port\r|" "$folder/Config.ini"

(cd "$folder" && "$varoctl" tx > tx.out 2>&1) || fail "tx exit $?: $(cat "$folder/tx.out")"
grep -q "DISPLAY  1   0 Error(s)" "$folder/tx.out" || fail "tx: no clean summary: $(cat "$folder/tx.out")"
grep -qx "dispsim: speed switch mark at 19200 baud" "$folder/dispsim.err" ||
  fail "tx: the display did not see 19200 baud at the switch: $(cat "$folder/dispsim.err")"
rm -f "$folder/testo.txf" "$folder/grafiche.rdr"
(cd "$folder" && "$varoctl" rx > rx.out 2>&1) || fail "rx exit $?: $(cat "$folder/rx.out")"
cmp -s "$folder/pages.txf" "$folder/testo.txf" || fail "text pages differ"
cmp -s "$folder/pages.rdr" "$folder/grafiche.rdr" || fail "graphic pages differ"
[ "$(grep -c "speed switch mark at 19200 baud" "$folder/dispsim.err")" = 2 ] ||
  fail "rx: no switch seen at 19200 baud: $(cat "$folder/dispsim.err")"

finish "varoctl through ser2net"

#!/usr/bin/env bash
# graphic-pages play: S x F frames of the sign's LEDs, the same frames for the
# same clock, notes on codes the display does not know, and usage errors.
set -u
tool=$(realpath "$1")
. "$(dirname "$0")/e2e_lib.sh"

gp() { "$tool" "$@" > "$work/out" 2> "$work/err"; }
status_is() { [ "$1" = "$2" ] || fail "$3: exit $1, not $2: $(cat "$work/err")"; }
png_size() { od -An -tu1 -j16 -N9 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
# page TEXT COMMAND: a record of a 16 x 2 display (32 characters, then 16).
page() { printf '%-32s%-16s' "$1" "$2"; }

cd "$work"
mkdir sign
printf '[DisplaySize]\r\nX=96\r\nY=16\r\n[Path]\r\nTextPath=pages.txf\r\nGraphPath=pages.rdr\r\n' > sign/Config.ini
{ page "HELLO;" "S101"; page "" ""; page "FLASH" "F2X"; } > sign/pages.txf

gp -C sign play --from 1 --seconds 3 --fps 4 --frames "$work/frames" --at 2024-03-05T14:07:09
status_is $? 0 "play"
[ "$(ls frames | wc -l)" = 12 ] || fail "play: $(ls frames | wc -l) frames, not 3 x 4"
[ -f frames/frame-0000.png ] && [ -f frames/frame-0011.png ] || fail "play: the frames are not numbered from 0000"
[ "$(png_size frames/frame-0005.png)" = "384x64" ] || fail "play: frame of $(png_size frames/frame-0005.png)"
cmp -s frames/frame-0001.png frames/frame-0002.png && fail "play: the scanning text does not move"
grep -q "page 3: command field, position 3: unknown code 'X'" err || fail "play: no note on page 3: $(cat err)"

gp -C sign play --seconds 1 --fps 2 --scale 1 --frames again --at 2024-03-05T14:07:09; status_is $? 0 "play again"
[ "$(png_size sign/again/frame-0001.png)" = "96x16" ] || fail "--scale 1: $(png_size sign/again/frame-0001.png)"

gp -C sign play --seconds 1 --fps 1 --frames more; status_is $? 0 "play at the time of day"
gp -C sign play --seconds 2; status_is $? 64 "play without --frames"
gp -C sign play --frames x --fps 0; status_is $? 64 "--fps 0"
gp -C sign play --frames x --at yesterday; status_is $? 64 "--at yesterday"
gp -C sign play --frames x --row 2; status_is $? 64 "--row with play"
gp -C . play --frames x; status_is $? 1 "no Config.ini"

# A file system that takes 1 KiB a file (RLIMIT_FSIZE; the signal ignored, so
# that writing past it fails with "File too large"): the first frame, some
# 6 KB, cannot be written whole. The failure is told with the file and the reason, the status
# is 1, nothing claims success, and no frame is left half-written.
( trap '' XFSZ; ulimit -f 1; exec "$tool" -C sign play --seconds 1 --fps 2 --scale 16 --frames full \
    --at 2024-03-05T14:07:09 > "$work/out" 2> "$work/err" )
status_is $? 1 "play on a full file system"
grep -q "full/frame-0000.png cannot be written: File too large" err || fail "full file system: $(cat err)"
[ -s out ] && fail "full file system: success told: $(cat out)"
[ -z "$(ls sign/full)" ] || fail "full file system: left $(ls -l sign/full)"

finish "graphic-pages play end to end"

#!/usr/bin/env bash
# graphic-pages end to end: a PNG fixture on a page, the other pages kept byte
# for byte, export and import back, text, the listing, and the errors that
# write nothing. The third argument names the case to run; each runs as a test
# of its own.
set -u
tool=$(realpath "$1")
fixtures=$(realpath "$2")
case_name=$3
. "$(dirname "$0")/e2e_lib.sh"

gp() { "$tool" "$@" > "$work/out" 2> "$work/err"; }
status_is() { [ "$1" = "$2" ] || fail "$3: exit $1, not $2: $(cat "$work/err")"; }
unchanged() { cmp -s "$1" "$2" || fail "$3: the file changed"; }
# png_size FILE: width x height, bit depth from the PNG header.
png_size() { od -An -tu1 -j16 -N9 "$1" | awk '{print $3*256+$4 "x" $7*256+$8 " depth " $9}'; }

cd "$work"
printf '[DisplaySize]\r\nX=96\r\nY=16\r\n' > Config.ini
logo=$fixtures/logo_96x16.png

pictures() {
  # A new file: page 3 holds the logo, pages 1 and 2 are blank.
  gp import "$logo" new.rdr 3; status_is $? 0 "import into a new file"
  [ "$(wc -c < new.rdr)" = 576 ] || fail "new file: $(wc -c < new.rdr) bytes, not 576"
  cmp -s -n 384 new.rdr /dev/zero || fail "new file: pages 1 and 2 are not blank"
  tail -c 192 new.rdr | cmp -s - "$fixtures/logo_96x16.rdr" || fail "new file: page 3 is not the logo's record"

  # Five pages of random bytes: importing into page 3 keeps pages 1, 2, 4 and 5.
  head -c 960 /dev/urandom > before.rdr
  cp before.rdr pages.rdr
  gp import "$logo" pages.rdr 3; status_is $? 0 "import into page 3"
  cmp -s -n 384 before.rdr pages.rdr || fail "pages 1 and 2 changed"
  cmp -s -i 576 before.rdr pages.rdr || fail "pages 4 and 5 changed"
  [ "$(wc -c < pages.rdr)" = 960 ] || fail "the file changed its length"
  dd if=pages.rdr bs=192 skip=2 count=1 2>/dev/null | cmp -s - "$fixtures/logo_96x16.rdr" || fail "page 3 is not the logo"

  # Export to a 1-bit PNG and import it back: the same record.
  gp export pages.rdr 3 page3.png; status_is $? 0 "export"
  [ "$(png_size page3.png)" = "96x16 depth 1" ] || fail "export: $(png_size page3.png)"
  gp import page3.png back.rdr 1; status_is $? 0 "import the export"
  cmp -s back.rdr "$fixtures/logo_96x16.rdr" || fail "export and import back differ"
  gp export pages.rdr 3 led.png --led --scale 4; status_is $? 0 "export --led"
  [ "$(png_size led.png)" = "384x64 depth 8" ] || fail "export --led: $(png_size led.png)"
}

text_and_listing() {
  gp import "$logo" new.rdr 3  # as in pictures: pages 1 and 2 blank, the logo on page 3
  # Text with the dot font: "A" on text row 2 of the blank page 2, the other pages kept.
  cp new.rdr text.rdr
  gp text text.rdr 2 "A" --row 2; status_is $? 0 "text"
  [ "$(od -An -tx1 -j288 -N13 text.rdr | tr -d ' ')" = 70000000000000000000000088 ] ||
    fail "text: pixel rows 8 and 9 of page 2 are not the top of an A: $(od -An -tx1 -j288 -N13 text.rdr)"
  cmp -s -n 192 new.rdr text.rdr || fail "text: page 1 changed"
  cmp -s -i 384 new.rdr text.rdr || fail "text: page 3 changed"
  gp -C "$work" --size 96x16 text "$work/text.rdr" 7 "Καλημέρα"; status_is $? 0 "Greek text on page 7"
  [ "$(wc -c < text.rdr)" = 1344 ] || fail "text on page 7: $(wc -c < text.rdr) bytes, not 7 pages"

  # A text page as LEDs: 16 x 2 characters of 6 x 8 dots at 8 pixels a dot; a
  # colour display (Config.ini's Colour) has records of two planes.
  printf 'Welcome%41sto varo%42s' '' '' > text.txf
  gp export-text text.txf 2 text2.png; status_is $? 0 "export-text"
  [ "$(png_size text2.png)" = "768x128 depth 8" ] || fail "export-text: $(png_size text2.png)"
  gp export-text text.txf 3 text3.png; status_is $? 1 "export-text past the end"
  grep -q "text.txf holds no text page 3 of 48 bytes (16 x 2)" err || fail "export-text past the end: $(cat err)"
  [ -e text3.png ] && fail "export-text past the end wrote text3.png"
  mkdir colour
  printf '[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nColour=1\r\n' > colour/Config.ini
  gp -C colour export-text ../text.txf 2 ../colour.png; status_is $? 1 "export-text of a colour display"
  grep -q "holds no text page 2 of 80 bytes (16 x 2, colour)" err || fail "export-text in colour: $(cat err)"
  gp -C colour export-text ../text.txf 1 ../colour.png --scale 2; status_is $? 0 "export-text of a colour page"
  [ "$(png_size colour.png)" = "192x32 depth 8" ] || fail "export-text in colour: $(png_size colour.png)"
  gp export-text text.txf 1 text1.png --led; status_is $? 64 "--led with export-text"

  # The listing.
  gp list new.rdr; status_is $? 0 "list"
  [ "$(cat out)" = "new.rdr: 3 pages of 192 bytes (96 x 16 pixels)
blank: 1-2" ] || fail "list: $(cat out)"
}

errors() {
  # Errors: a message, the exit status, nothing written, in a file of five pages.
  head -c 960 /dev/urandom > pages.rdr
  cp pages.rdr kept.rdr
  echo "not a picture" > notes.png
  gp import notes.png pages.rdr 2; status_is $? 1 "unreadable picture"
  grep -q "notes.png cannot be read as a picture" err || fail "unreadable picture: $(cat err)"
  unchanged kept.rdr pages.rdr "unreadable picture"
  gp import missing.png pages.rdr 2; status_is $? 1 "missing picture"
  grep -q "missing.png cannot be read as a picture: No such file or directory" err || fail "missing picture: $(cat err)"
  mkdir folder.png
  gp import folder.png pages.rdr 2; status_is $? 1 "a directory as the picture"
  grep -q "folder.png cannot be read as a picture: it is a directory" err || fail "directory picture: $(cat err)"
  gp import "$logo" pages.rdr -1; status_is $? 64 "page -1"
  grep -q "page '-1': pages start at 1 (1 to 9999)" err || fail "page -1: $(cat err)"
  gp export-text folder.png 1 text.png; status_is $? 1 "export-text of a directory"
  grep -q "folder.png cannot be read: Is a directory" err || fail "export-text of a directory: $(cat err)"
  gp import "$logo" pages.rdr 0; status_is $? 64 "page 0"
  grep -q "pages are numbered from 1 to 9999" err || fail "page 0: $(cat err)"
  gp import "$logo" pages.rdr two; status_is $? 64 "page two"
  unchanged kept.rdr pages.rdr "bad page numbers"
  head -c 193 /dev/zero > odd.rdr
  gp import "$logo" odd.rdr 1; status_is $? 1 "not a whole number of pages"
  grep -q "odd.rdr is 193 bytes long, not a whole number of pages of 192 bytes" err || fail "odd file: $(cat err)"
  [ "$(wc -c < odd.rdr)" = 193 ] || fail "odd file: it changed"
  gp export pages.rdr 6 six.png; status_is $? 1 "export past the end"
  [ -e six.png ] && fail "export past the end wrote six.png"
  gp text pages.rdr 1 "seventeen letters"; status_is $? 1 "text too long"
  gp text pages.rdr 1 "A" --row 3; status_is $? 1 "no text row 3"
  gp text pages.rdr 1 "中"; status_is $? 1 "no glyph"
  unchanged kept.rdr pages.rdr "text errors"
  gp import "$logo" pages.rdr 1 --dither --threshold 9; status_is $? 64 "--dither with --threshold"
  gp import "$logo" pages.rdr 1 --threshold 256; status_is $? 64 "--threshold 256"
  gp import "$logo" pages.rdr 1 --fit --fill; status_is $? 64 "--fit with --fill"
  gp import "$logo" pages.rdr 1 --led; status_is $? 64 "--led with import"
  gp frobnicate pages.rdr; status_is $? 64 "unknown command"
  gp list; status_is $? 64 "list without a file"
  gp --size 96 list pages.rdr; status_is $? 64 "--size 96"
  unchanged kept.rdr pages.rdr "usage errors"
  mkdir elsewhere
  gp -C elsewhere list ../pages.rdr; status_is $? 1 "no Config.ini"
  grep -q "no Config.ini in .*elsewhere" err || fail "no Config.ini: $(cat err)"
  gp -C elsewhere --size 96x16 list ../pages.rdr; status_is $? 0 "--size without Config.ini"
  gp --help; status_is $? 0 "--help"
  grep -q "import PICTURE FILE N" out || fail "--help: $(head -n 3 out)"
  gp --version; status_is $? 0 "--version"
}

finish_case "graphic-pages end to end" "$case_name"

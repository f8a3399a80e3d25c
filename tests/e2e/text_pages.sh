#!/usr/bin/env bash
# text-pages end to end on a copy of the demo folder (20 x 2, monochrome): set
# with the exact record bytes and every other page kept, get, list, clear,
# flow, the JSON and CSV round trips byte for byte, the preview, a colour
# display of the catalogue without Config.ini, and the refusals that write
# nothing.
set -u
tool=$(realpath "$1")
demo=$(realpath "$2")
. "$(dirname "$0")/e2e_lib.sh"

tp() { "$tool" "$@" > "$work/out" 2> "$work/err"; }
status_is() { [ "$1" = "$2" ] || fail "$3: exit $1, not $2: $(cat "$work/err")"; }
says() { grep -qF -- "$1" "$work/err" || fail "$2: says '$(cat "$work/err")', not '$1'"; }
# record FILE N LENGTH: the bytes of record N.
record() { dd if="$1" bs="$3" skip=$(($2 - 1)) count=1 2>/dev/null; }
blank() { printf '%*s' "$1" ''; }

cp -r "$demo" "$work/sign"
cd "$work/sign"
cp testo.txf demo.txf

# set: page 7 (past the end: page 6 is made blank) as lumo writes it; pages 1 to 5 stay.
tp set testo.txf 7 "Closed" "today" --align centre --effect delay-time=5; status_is $? 0 "set"
[ "$(wc -c < testo.txf)" = $((7 * 56)) ] || fail "set: $(wc -c < testo.txf) bytes, not 7 records"
cmp -s -n 280 demo.txf testo.txf || fail "set: pages 1 to 5 changed"
[ "$(record testo.txf 6 56)" = "$(blank 56)" ] || fail "set: page 6 is not blank"
[ "$(record testo.txf 7 56)" = "       Closed$(blank 14)today$(blank 8)D5$(blank 14)" ] ||
  fail "set: page 7 is '$(record testo.txf 7 56)'"
tp get testo.txf 7; status_is $? 0 "get"
[ "$(cat "$work/out")" = "$(printf '       Closed\n       today')" ] || fail "get: $(cat "$work/out")"
tp get testo.txf 7 --json; status_is $? 0 "get --json"
[ "$(cat "$work/out")" = '{"page": 7, "rows": ["       Closed", "       today"], "command": "D5"}' ] || fail "get --json: $(cat "$work/out")"
tp list testo.txf; status_is $? 0 "list"
[ "$(sed -n '6p;7p' "$work/out")" = "$(printf '6\tblank\t\t\n7\ttext\t       Closed\tD5')" ] || fail "list: $(cat "$work/out")"
tp list testo.txf --json; status_is $? 0 "list --json"
grep -qF '{"page": 6, "blank": true, "firstRow": "", "command": ""},' "$work/out" || fail "list --json: $(cat "$work/out")"

# flow: the words continue on page 8; clear makes pages 7 and 8 blank again.
tp set testo.txf 7 "Closed today for the holidays, back on Monday" --flow; status_is $? 0 "set --flow"
[ "$(record testo.txf 7 56)$(record testo.txf 8 56)" = \
  "Closed today for theholidays, back on   $(blank 16)Monday$(blank 34)$(blank 16)" ] ||
  fail "flow: $(record testo.txf 7 56)$(record testo.txf 8 56)"
cp testo.txf before-clear.txf
tp clear testo.txf 7-8; status_is $? 0 "clear"
[ "$(record testo.txf 7 56)$(record testo.txf 8 56)" = "$(blank 112)" ] || fail "clear: pages 7 and 8 not blank"
cmp -s -n 336 before-clear.txf testo.txf || fail "clear: pages 1 to 6 changed"

# The JSON and CSV forms of the demo file import into the same bytes.
for form in json csv; do
  tp export demo.txf --$form; status_is $? 0 "export --$form"
  cp "$work/out" "pages.$form"
  tp import "round-$form.txf" "pages.$form"; status_is $? 0 "import --$form"
  cmp -s demo.txf "round-$form.txf" || fail "$form round trip: the bytes differ"
done
head -n 2 pages.csv | tail -n 1 | grep -qx '1,  Welcome to varo,  LED message sign,,,,' || fail "csv: $(head -n 2 pages.csv)"

# preview: 20 x 2 characters at 8 pixels an LED.
tp preview demo.txf 1 page1.png; status_is $? 0 "preview"
[ "$(od -An -tu1 -j16 -N8 page1.png | awk '{print $3*256+$4 "x" $7*256+$8}')" = "960x128" ] || fail "preview size"

# Only preview loads Qt Gui, through its module: text-pages itself does not
# link it, and a copy of text-pages without the module refuses preview alone.
! readelf -d "$tool" | grep -q 'libQt6Gui' || fail "text-pages links Qt Gui"
built=$tool
mkdir ../alone && cp "$tool" ../alone/
tool=$(realpath ../alone/text-pages)
tp preview demo.txf 1 alone.png; status_is $? 1 "preview without its module"
says "text-pages: the LED preview cannot be drawn: " "preview without its module"
[ ! -e alone.png ] || fail "preview without its module wrote alone.png"
tp get demo.txf 1; status_is $? 0 "get without the preview module"
tool=$built

# A colour display of the catalogue, no Config.ini: colours round trip too.
mkdir ../bare && cd ../bare
tp list x.txf; status_is $? 66 "no Config.ini"
says "no Config.ini in" "no Config.ini"
tp --model "Color 2R16C" set colour.txf 2 "{green}Go {yellow}now" "R{{ed}"; status_is $? 0 "--model set"
[ "$(record colour.txf 2 80)" = "$(blank 3)now$(blank 10)R{ed}$(blank 11)Go now$(blank 10)$(blank 16)$(blank 16)" ] ||
  fail "colour record: '$(record colour.txf 2 80)'"
tp --model 13 export colour.txf --json; status_is $? 0 "colour export"
cp "$work/out" colour.json
tp --model 13 import colour2.txf colour.json; status_is $? 0 "colour import"
cmp -s colour.txf colour2.txf || fail "colour round trip: the bytes differ"
tp --model 99 list colour.txf; status_is $? 64 "unknown model"
says "no model '99' in the display catalogue" "unknown model"
cd ../sign

# Refusals: a clear message and nothing written.
cp testo.txf kept.txf
refused() {  # refused STATUS MESSAGE ARGS...: exits STATUS, says MESSAGE, the file unchanged
  local status=$1 message=$2
  shift 2
  tp "$@"; status_is $? "$status" "$*"
  says "$message" "$*"
  cmp -s kept.txf testo.txf || fail "$*: the file changed"
  cp kept.txf testo.txf
}
refused 1 "no effect 'sparkle' on this display; it has delay-time, graphic-appearance," set testo.txf 1 hi --effect sparkle
refused 1 "graphic-appearance: value 1 (Graphic #) takes 1 to 999" set testo.txf 1 hi --effect graphic-appearance=0
refused 1 "row 1 has 21 characters, 1 over the 20 of a row" set testo.txf 1 "twenty-one characters"
refused 1 "3 rows for a display of 2 rows: 1 over" set testo.txf 1 a b c
refused 1 "row 2, column 2: '€' (U+20AC) is not in the display's character set" set testo.txf 1 a "5€"
refused 1 "{green}: a monochrome display shows no colour" set testo.txf 1 "{green}a"
refused 64 "page 0: pages are numbered from 1 to 400" set testo.txf 0 a
refused 64 "page 401: pages are numbered from 1 to 400" set testo.txf 401 a
refused 64 "page 'one' is not a number" set testo.txf one a
refused 64 "clear takes pages as A-B or A, not '3-'" clear testo.txf 3-
printf '[\n{"page": 1, "rows": ["a"]},\n{"page": 2 "rows": []}\n]\n' > bad.json
refused 1 "bad.json: line 3: " import testo.txf bad.json
printf '[{"page": 1, "rows": ["a"]}, {"page": 2, "colour": "blue"}]' > bad.json
refused 1 "bad.json: page description 2, field 'colour' must be" import testo.txf bad.json
printf '[{"page": 1, "text": "a"}]' > bad.json
refused 1 "bad.json: page description 1, field 'text' is none of" import testo.txf bad.json
printf 'page,row 1\n1,fine\n0,zero\n' > bad.csv
refused 1 "bad.csv: line 3, column 'page': page 0: pages are numbered from 1 to 400" import testo.txf bad.csv
printf 'page,row 1,size\n1,a,2\n' > bad.csv
refused 1 "bad.csv: line 1: column 'size' is none of" import testo.txf bad.csv
printf 'page,row 1\n1,fine\n2,"open\n' > bad.csv
refused 1 "bad.csv: line 3: a quote is not closed" import testo.txf bad.csv
head -c 100 demo.txf > short.txf
tp set short.txf 1 a; status_is $? 1 "a file of part records"
says "short.txf holds 100 bytes, not a whole number of records of 56 (20 x 2)" "a file of part records"
[ "$(head -c 100 demo.txf | cmp -s - short.txf && echo same)" = same ] || fail "a file of part records changed"
tp get missing.txf 1; status_is $? 66 "a missing file"

tp --help; status_is $? 0 "--help"
grep -q "set FILE N TEXT" "$work/out" || fail "--help: $(head -n 3 "$work/out")"
tp --version; status_is $? 0 "--version"

finish "text-pages end to end"

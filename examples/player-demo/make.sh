#!/usr/bin/env bash
# The player's demo folder: a 192 x 32 sign (4 rows of 32 characters) whose
# pages use the effect codes, and the frames of its first page shown in the
# manual (docs/lumo.md). Run after a build (./run-tests builds everything); it remakes
# testo.txf, grafiche.rdr and frames/ in this folder:
#
#   examples/player-demo/make.sh
#
# To watch it move: cd examples/player-demo && ../../build/bin/lumo, then Play.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="$here/../../build/bin/graphic-pages"
cd "$here"

# page TEXT-ROW-1 TEXT-ROW-2 TEXT-ROW-3 TEXT-ROW-4 COMMAND: one record.
page() { printf '%-32s%-32s%-32s%-32s%-16s' "$1" "$2" "$3" "$4" "$5"; }
{
  # Big text scanning across the top half (position 1, speed 0, once), then line 4 flashing for 2 s.
  page "FRESH BREAD EVERY MORNING;" "" "          BAKERY ROSSI" "       OPEN 7.00 - 19.00" "B101F412"
  # Row 1 in big characters, line 4 negative, for 3 s.
  page "     TODAY: TWO FOR ONE" "" "" "        ON EVERY CAKE" "J1N41D3"
  # The date and the time for 3 s.
  page "" "" "" "" "H1I3"
  # Graphic pages 1 to 3 in turn, 100 ms each, twice.
  page "" "" "" "" "p00001000312"
  # The bottom line turning round once to the left.
  page "         BAKERY ROSSI" "" "" "  * NEW: SOURDOUGH, RYE, SPELT *" "L11"
} > testo.txf

rm -f grafiche.rdr
for n in 1 2 3; do
  "$tool" text grafiche.rdr "$n" "$(printf '%*s' $((n * 4)) '')>>> BREAD >>>" --row 2 > /dev/null
done

rm -rf frames
"$tool" play --from 1 --seconds 6 --fps 1 --scale 4 --at 2024-03-05T07:30:00 --frames frames

#!/usr/bin/env bash
# Remakes the pictures of the README and docs/ from a build (./run-tests builds
# everything), headless:
# - docs/led-text-page.png, the demo's first text page, and
#   docs/led-graphic-page.png, the demo logo (examples/demo/logo.png) put on a
#   graphic page, both drawn as LEDs by graphic-pages from examples/demo;
# - docs/led-text-pages.png, the first example of docs/text-pages.md drawn as
#   LEDs by text-pages;
# - docs/led-show.png, the README's message of varoctl show, drawn as LEDs by
#   its dry run;
# - docs/varo-window.png, docs/lumo-window.png, docs/lumo-led-preview.png and
#   docs/lumo-graphics-window.png, the windows as their widget tests show them
#   on Qt's offscreen platform (the tests save them when SCREENSHOT_DIR is set);
# - docs/varo-window-1366.png, docs/start-window.png and docs/lumo-window-1366.png,
#   varo 1366 pixels wide with a long path cut in its middle, the start window
#   and lumo, on a 1366 x 768 screen.
# The build does it with: cmake --build build --target readme_pictures
# Usage: docs/make-readme-pictures.sh [BUILD-FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The built program of that name, wherever the build tree keeps it.
built() {
  local found
  found=$(find "$build" -type f -name "$1" -perm -u+x -print -quit)
  [ -n "$found" ] || { echo "make-readme-pictures: no $1 in $build; build first" >&2; exit 1; }
  echo "$found"
}

tool=$(built graphic-pages)
cp "$here/examples/demo/"{Config.ini,testo.txf,grafiche.rdr,logo.png} "$work"
"$tool" -C "$work" export-text testo.txf 1 "$here/docs/led-text-page.png" --scale 6
"$tool" -C "$work" import logo.png grafiche.rdr 3
"$tool" -C "$work" export grafiche.rdr 3 "$here/docs/led-graphic-page.png" --led --scale 6
text_pages=$(built text-pages)
"$text_pages" -C "$work" set testo.txf 6 "Closed today" "Back on Monday" --align centre --effect delay-time=5
"$text_pages" -C "$work" preview testo.txf 6 "$here/docs/led-text-pages.png" --scale 6
"$(built varoctl)" -C "$work" -q --dry-run --preview "$here/docs/led-show.png" show --align centre "Closed today" \
  "Back on Monday" > /dev/null

export SCREENSHOT_DIR="$here/docs" QT_QPA_PLATFORM=offscreen
"$(built varo_main_window_test)" txToDisplayShowsTheSummaryLine >/dev/null
# A screen of 1366 x 768, as on many laptops.
cat >"$work/screen-1366.json" <<'JSON'
{ "screens": [ { "name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "dpi": 96, "dpr": 1 } ] }
JSON
QT_QPA_PLATFORM="offscreen:configfile=$work/screen-1366.json" \
  "$(built varo_main_window_test)" aLongPathIsCutInItsMiddleWithTheWholeInItsTooltip >/dev/null
QT_QPA_PLATFORM="offscreen:configfile=$work/screen-1366.json" \
  "$(built start_folder_dialog_test)" offersEveryChoiceAndTheLastFolderOnlyWhenThereIsOne >/dev/null
QT_QPA_PLATFORM="offscreen:configfile=$work/screen-1366.json" \
  "$(built lumo_texts_fit_test)" theWindowFitsALaptopScreen >/dev/null
"$(built lumo_led_preview_test)" textPagesShowTheirDotsInTheirColours aCommandPageShowsItsGraphicPage >/dev/null

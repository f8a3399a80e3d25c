#!/usr/bin/env bash
# Remakes the README's LED pictures with graphic-pages, from the demo folder:
# docs/led-text-page.png, the demo's first text page, and
# docs/led-graphic-page.png, the demo logo (examples/demo/logo.png) put on a
# graphic page. The build does it with: cmake --build build --target readme_pictures
# Usage: docs/make-readme-pictures.sh [GRAPHIC-PAGES]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tool=${1:-$here/build/bin/graphic-pages}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$here/examples/demo/"{Config.ini,testo.txf,grafiche.rdr,logo.png} "$work"
"$tool" -C "$work" export-text testo.txf 1 "$here/docs/led-text-page.png" --scale 6
"$tool" -C "$work" import logo.png grafiche.rdr 3
"$tool" -C "$work" export grafiche.rdr 3 "$here/docs/led-graphic-page.png" --led --scale 6

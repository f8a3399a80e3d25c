#!/usr/bin/env bash
# Editor scale: lumo's page operations on a 9999-page file, and its page
# canvas painted in the editor window (offscreen). Run after a build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
"$here/build/bench/editor_scale"
QT_QPA_PLATFORM=offscreen "$here/build/bench/editor_repaint" 2> /dev/null

#!/usr/bin/env bash
# Editor scale: lumo's page operations on a 9999-page file, and its page
# canvas painted in the editor window (offscreen), in a scratch folder of the
# run's own. Run after a build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
"$here/build/bench/editor_scale" "$work"
QT_QPA_PLATFORM=offscreen "$here/build/bench/editor_repaint" "$work" 2> /dev/null

#!/usr/bin/env bash
# Editor scale: lumo's page operations on a 9999-page file. Run after a build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
"$here/build/bench/editor_scale"

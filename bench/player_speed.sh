#!/usr/bin/env bash
# The player's frame times (bench/player_speed.cpp). Run after a build.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
pin "$@"
QT_QPA_PLATFORM=offscreen "$here/build/bench/player_speed" 2> /dev/null

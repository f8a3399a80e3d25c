#!/usr/bin/env bash
# The player's frame times (bench/player_speed.cpp), quiet and with stress-ng
# --cpu 8 on the same two cores. Run after a build.
set -euo pipefail
build="$(cd "$(dirname "$0")/.." && pwd)/build"
cores=${CORES:-0,1}
load=
trap '[ -n "$load" ] && kill "$load" 2>/dev/null' EXIT
echo "quiet:"
QT_QPA_PLATFORM=offscreen taskset -c "$cores" "$build/bench/player_speed" 2> /dev/null
# The load comes from Debian's stress-ng, installed when missing.
if ! command -v stress-ng > /dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -q stress-ng; else sudo apt-get install -y -q stress-ng; fi
fi
taskset -c "$cores" stress-ng --cpu 8 --timeout 300s --quiet &
load=$!
echo "under stress-ng --cpu 8:"
QT_QPA_PLATFORM=offscreen taskset -c "$cores" "$build/bench/player_speed" 2> /dev/null

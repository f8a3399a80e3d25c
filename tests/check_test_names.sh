#!/usr/bin/env bash
# Fails when a test's name is longer than 80 characters, so that CTest's lines
# stay short: ctest pads every line to the longest name.
set -uo pipefail
ctest=$1
build=$2
names=$(cd "$build" && "$ctest" -N | sed -nE 's/^ *Test +#[0-9]+: //p')
[ -n "$names" ] || { echo "no test listed in $build"; exit 1; }
long=$(awk 'length($0) > 80 { print length($0) ": " $0 }' <<< "$names")
if [ -n "$long" ]; then
  echo "test names over 80 characters:"
  echo "$long"
  exit 1
fi
echo "$(wc -l <<< "$names") test names of 80 characters or fewer"

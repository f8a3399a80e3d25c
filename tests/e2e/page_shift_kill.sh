#!/usr/bin/env bash
# kill -9 in the middle of lumo's page shifts: "Erase Page" runs again and again
# on a file of numbered pages and is killed at a random point. The file is
# always what a whole number of erasures make of it: never a page twice.
set -u
helper=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
pages=3000

"$helper" make "$work" "$pages"
for attempt in 1 2 3 4 5 6 7 8; do
  "$helper" erase "$work" &
  program=$!
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.05 + (r % 40) / 100 }')"
  kill -9 "$program"
  wait "$program" 2> /dev/null
  "$helper" check "$work" "$pages" || { echo "FAILED: attempt $attempt"; failures=$((failures + 1)); }
done
[ "$failures" = 0 ] && echo "page shifts killed: all passed"
[ "$failures" = 0 ]

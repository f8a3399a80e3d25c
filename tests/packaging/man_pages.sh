#!/usr/bin/env bash
# A program's man page documents exactly the options its --help lists: every
# option of --help is an entry of the page's OPTIONS section, and every entry
# there is an option of --help.
# Usage: man_pages.sh MAN_FOLDER PROGRAM...  (each PROGRAM a path; its page is
# MAN_FOLDER/NAME.1.in)
set -euo pipefail
. "$(dirname "$0")/help_options.sh"
man_folder=$1
shift
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

# The options named in the entry tags (the line after each .TP) of the page's
# OPTIONS section, one a line, roff's escaped hyphens as plain ones.
documented_options() {
  sed 's/\\-/-/g' "$1" |
    awk '/^\.SH / { inOptions = ($2 == "OPTIONS") } inOptions && tag { print } { tag = /^\.TP/ }' |
    grep -oE '(^|[ "])--?[A-Za-z][A-Za-z0-9-]*' | grep -oE -- '--?[A-Za-z][A-Za-z0-9-]*' | sort -u
}

for program in "$@"; do
  name=$(basename "$program")
  page="$man_folder/$name.1.in"
  if [ ! -f "$page" ]; then
    fail "$name: no man page $page"
    continue
  fi
  listed=$(help_options "$program")
  documented=$(documented_options "$page")
  [ -n "$listed" ] || fail "$name: --help lists no option"
  for option in $(comm -23 <(echo "$listed") <(echo "$documented")); do
    fail "$name: $option is in --help but not in $page"
  done
  for option in $(comm -13 <(echo "$listed") <(echo "$documented")); do
    fail "$name: $option is in $page but not in --help"
  done
done
[ $failures -eq 0 ] && echo "every man page documents exactly the options of --help"
exit $((failures > 0))

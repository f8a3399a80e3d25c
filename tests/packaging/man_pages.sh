#!/usr/bin/env bash
# Every option a program's --help lists appears in its man page.
# Usage: man_pages.sh MAN_FOLDER PROGRAM...  (each PROGRAM a path; its page is
# MAN_FOLDER/NAME.1.in)
set -euo pipefail
man_folder=$1
shift
failures=0
for program in "$@"; do
  name=$(basename "$program")
  page="$man_folder/$name.1.in"
  if [ ! -f "$page" ]; then
    echo "$name: no man page $page"
    failures=$((failures + 1))
    continue
  fi
  # The man page with roff's escaped hyphens as plain ones.
  text=$(sed 's/\\-/-/g' "$page")
  options=$(QT_QPA_PLATFORM=offscreen "$program" --help |
    grep -oE '^ +(-[A-Za-z], )?--?[A-Za-z][A-Za-z0-9-]*' | grep -oE -- '--?[A-Za-z][A-Za-z0-9-]*' | sort -u)
  [ -n "$options" ] || { echo "$name: --help lists no option"; failures=$((failures + 1)); }
  for option in $options; do
    case $option in --help-all) continue ;; esac  # Qt's own, not the program's
    # A line end counts as a character around the option: the text is matched
    # whole, without a grep for every option.
    whole_word="(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)"
    if ! [[ $text =~ $whole_word ]]; then
      echo "$name: $option is in --help but not in $page"
      failures=$((failures + 1))
    fi
  done
done
[ $failures -eq 0 ] && echo "every option of --help is in its man page"
exit $((failures > 0))

#!/usr/bin/env bash
# The bash completion of each program offers every option its --help lists,
# and a few completions work as a user types them.
# Usage: completion.sh COMPLETION_FOLDER PROGRAM...
set -euo pipefail
folder=$1
shift
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

# The completions of the words typed, the last one being completed.
complete_words() {
  local name=$1
  shift
  COMP_WORDS=("$name" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  "_${name}"
  printf '%s\n' "${COMPREPLY[@]}"
}

for program in "$@"; do
  name=$(basename "$program")
  # shellcheck disable=SC1090
  . "$folder/$name"
  offered=$(complete_words "$name" -)
  for option in $(QT_QPA_PLATFORM=offscreen "$program" --help |
      grep -oE '^ +(-[A-Za-z], )?--?[A-Za-z][A-Za-z0-9-]*' | grep -oE -- '--?[A-Za-z][A-Za-z0-9-]*' | sort -u); do
    grep -qx -- "$option" <<< "$offered" || fail "$name: completion does not offer $option"
  done
done

. "$folder/varoctl"
[ "$(complete_words varoctl --text)" = "--text-pages" ] || fail "varoctl --text does not complete"
[ "$(complete_words varoctl ve)" = "verify" ] || fail "varoctl ve does not complete to verify"
[ "$(complete_words varoctl command 5)" = "5" ] || fail "varoctl command 5 does not complete"
[ "$(complete_words varoctl --baud 192)" = "19200" ] || fail "varoctl --baud 192 does not complete"

. "$folder/text-pages"
[ "$(complete_words text-pages ex)" = "export" ] || fail "text-pages ex does not complete to export"
[ "$(complete_words text-pages set testo.txf 1 --colour gr)" = "green" ] || fail "text-pages --colour gr does not complete"

[ $failures -eq 0 ] && echo "the completions offer every option"
exit $((failures > 0))

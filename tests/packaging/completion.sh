#!/usr/bin/env bash
# The bash completion of each program offers exactly the options its --help
# lists, and a few completions work as a user types them.
# Usage: completion.sh COMPLETION_FOLDER PROGRAM...
set -euo pipefail
. "$(dirname "$0")/help_options.sh"
folder=$1
shift
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

# The completions of the words typed, the last one being completed, one a line
# and sorted; the program's completion function is _NAME, hyphens as
# underscores.
complete_words() {
  local name=$1
  shift
  COMP_WORDS=("$name" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  "_${name//-/_}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort
}

for program in "$@"; do
  name=$(basename "$program")
  # shellcheck disable=SC1090
  . "$folder/$name"
  offered=$(complete_words "$name" -)
  listed=$(help_options "$program")
  for option in $(comm -23 <(echo "$listed") <(echo "$offered")); do
    fail "$name: completion does not offer $option"
  done
  for option in $(comm -13 <(echo "$listed") <(echo "$offered")); do
    fail "$name: completion offers $option, which --help does not list"
  done
done

# The words typed, then the completions expected (space-separated).
while IFS='|' read -r name typed expected; do
  # shellcheck disable=SC1090
  . "$folder/$name"
  read -ra words <<< "$typed"
  shown=$(complete_words "$name" "${words[@]}" | tr '\n' ' ')
  [ "${shown% }" = "$expected" ] || fail "$name $typed completes to '${shown% }', not '$expected'"
done <<'EOF'
varoctl|--text|--text-file --text-pages
varoctl|sh|show
varoctl|--align c|centre
varoctl|ve|verify
varoctl|command 5|5
varoctl|--baud 192|19200
dispsim|--baud 96|9600
dispsim|--modem-|--modem-silent
dispsim-face|--zoom 4|
dispsim-face|--gr|--graphic
graphic-pages|export|export export-text
graphic-pages|--sc|--scale --schedule
graphic-pages|--threshold 1|
varo|--help-|--help-all
lumo|--v|--version
varoctl|--baud = 192|19200
varoctl|--baud =|1200 19200 2400 300 38400 4800 600 9600
varoctl|--progress = j|json
varoctl|--progress j|json
dispsim|--log =|
dispsim|--log = x|
dispsim-face|--zoom = 4|
text-pages|set testo.txf 1 --colour = gr|green
EOF

# Each program's completion quotes the names it offers (-o filenames), and
# takes a name typed with its blanks escaped or after a quote.
for program in "$@"; do
  name=$(basename "$program")
  # shellcheck disable=SC1090
  . "$folder/$name"
  complete -p "$name" | grep -qF -- "-o filenames" || fail "$name: completion without -o filenames"
done
names=$(mktemp -d)
mkdir "$names/my folder"
touch "$names/my file.log"
cd "$names"
while IFS='|' read -r name expected words; do
  # shellcheck disable=SC1090
  . "$folder/$name"
  eval "set -- $words"
  shown=$(complete_words "$name" "$@" | tr '\n' '|')
  [ "${shown%|}" = "$expected" ] || fail "$name $words completes to '${shown%|}', not '$expected'"
done <<'EOF'
varoctl|my folder|-C 'my\ fo'
varoctl|my folder|-C '"my fo'
varoctl|my file.log|--log = 'my\ fi'
varoctl|my file.log|--log '"my fi'
varoctl|my folder|--fleet = 'my\ fo'
dispsim|my folder|--config 'my\ f'
dispsim-face|my folder|--config = 'my\ f'
graphic-pages|my folder|-C = '"my'
text-pages|my folder|-C 'my\ '
varo|my folder|'my\ fo'
lumo|my folder|'"my f'
EOF
cd - > /dev/null
rm -rf "$names"

. "$folder/text-pages"
[ "$(complete_words text-pages ex)" = "export" ] || fail "text-pages ex does not complete to export"
[ "$(complete_words text-pages set testo.txf 1 --colour gr)" = "green" ] || fail "text-pages --colour gr does not complete"

[ $failures -eq 0 ] && echo "the completions offer exactly the options of --help"
exit $((failures > 0))

#!/usr/bin/env bash
# Runs the runnable examples of README.md and docs/*.md, the fenced blocks
# whose info string is "console" (docs/testing.md tells the rules): each block
# in a fresh copy of the demo folder, whose COM1 is the simulated display, with
# the built programs first on PATH. Every command must end with status 0, and
# where the block shows what a command prints, it must print exactly that
# (blanks at line ends aside; <folder> stands for the block's folder,
# <seconds> for a number of seconds).
# Usage: run_examples.sh SOURCE-FOLDER PROGRAM-FOLDER...
set -euo pipefail
source=$1
shift
for programs in "$@"; do PATH="$(cd "$programs" && pwd):$PATH"; done
export PATH QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each block of a page as $work/blocks/N: a line "@ PAGE:LINE", then "$ command"
# lines, each followed by "> " and the lines it shows.
mkdir "$work/blocks"
awk -v out="$work/blocks" '
  FNR == 1 { inBlock = 0 }
  /^```console[ \t]*$/ && !inBlock { inBlock = 1; file = out "/" ++n; print "@ " FILENAME ":" FNR > file; next }
  /^```/ && inBlock { inBlock = 0; close(file); next }
  inBlock && /^\$ / { print > file; next }
  inBlock { print "> " $0 > file }
' "$source/README.md" "$source"/docs/*.md

# The script that runs a block's commands in one shell, and what they show:
# each command's output in commands/K.out, its expected lines in K.expected
# (none when the block shows no output for it).
runner() {
  local block=$1 folder=$2 k=0 line
  echo "cd '$folder' || exit 1"
  while IFS= read -r line; do
    case $line in
      '$ '*)
        k=$((k + 1))
        printf '%s\n' "exec >'$work/commands/$k.out' 2>&1" "${line#\$ }" \
          "status=\$?; [ \$status = 0 ] || { echo \"exit status \$status\" >'$work/commands/$k.status'; exit 1; }"
        ;;
      '> '*) printf '%s\n' "${line#> }" >>"$work/commands/$k.expected" ;;
    esac
  done < <(tail -n +2 "$block")
}

# Compares a command's output with the lines the block shows for it.
matches() {
  awk -v folder="$1" '
    function literal(text) { gsub(/[][\\.^$*+?(){}|\/]/, "\\\\&", text); return text }
    NR == FNR { expected[++want] = $0; next }
    {
      line = $0
      while ((at = index(line, folder)) > 0) line = substr(line, 1, at - 1) "<folder>" substr(line, at + length(folder))
      sub(/[ \t]+$/, "", line)
      ++got
      pattern = literal(expected[got])
      gsub(/<seconds>/, "[0-9]+(\\.[0-9]+)?", pattern)
      if (got > want || (line != expected[got] && line !~ "^" pattern "$")) exit 1
    }
    END { if (got != want) exit 1 }
  ' "$2" "$3"
}

failures=0
blocks=0
for block in "$work"/blocks/*; do
  [ -e "$block" ] || break
  blocks=$((blocks + 1))
  where=$(head -n 1 "$block" | cut -c3-)
  where=${where#"$source/"}
  folder="$work/folder"
  rm -rf "$folder" "$work/commands"
  mkdir "$work/commands"
  cp -r "$source/examples/demo" "$folder"
  runner "$block" "$folder" >"$work/run.sh"
  (cd "$folder" && timeout 60 bash "$work/run.sh" </dev/null) || true
  k=0
  while IFS= read -r line; do
    [ "${line#\$ }" != "$line" ] || continue
    k=$((k + 1))
    if [ ! -e "$work/commands/$k.out" ] || [ -e "$work/commands/$k.status" ]; then
      echo "FAIL $where: \$ ${line#\$ }" >&2
      [ -e "$work/commands/$k.status" ] && cat "$work/commands/$k.status" >&2
      [ -e "$work/commands/$k.out" ] && cat "$work/commands/$k.out" >&2
      failures=$((failures + 1))
      break
    fi
    if [ -e "$work/commands/$k.expected" ] &&
      ! matches "$folder" "$work/commands/$k.expected" "$work/commands/$k.out"; then
      echo "FAIL $where: \$ ${line#\$ }" >&2
      diff "$work/commands/$k.expected" "$work/commands/$k.out" >&2 || true
      failures=$((failures + 1))
    fi
  done < <(tail -n +2 "$block")
done
echo "run_examples: $blocks examples run, $failures failed"
[ "$blocks" -gt 0 ] && [ "$failures" = 0 ]

#!/usr/bin/env bash
# Runs a test program as an unprivileged user (nobody) when started as root:
# for the tests of file and device permissions, which do not bind root. As any
# other user it runs the program as it is. The program and the test fixtures
# are copied to a scratch folder first, so that the checkout may lie where that
# user cannot read. A filter that selects no test fails.
# usage: unprivileged.sh PROGRAM FIXTURES [ARGUMENT...]
set -uo pipefail
program=$1
fixtures=$2
shift 2

run() {
  local output status
  output=$("$@" 2>&1)
  status=$?
  printf '%s\n' "$output"
  if grep -q '^\[==========\] 0 tests from' <<<"$output"; then
    echo "unprivileged.sh: no test selected" >&2
    return 1
  fi
  return $status
}

if [ "$(id -u)" != 0 ]; then
  run "$program" "$@"
  exit $?
fi
if ! command -v setpriv >/dev/null; then
  echo "unprivileged.sh: setpriv (util-linux) is missing: cannot run as an unprivileged user" >&2
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/"
cp -r "$fixtures" "$scratch/fixtures"
chmod -R a+rX "$scratch"
cd "$scratch"
echo "unprivileged.sh: running as nobody (uid 65534)"
run env TEST_FIXTURES_DIR="$scratch/fixtures" HOME="$scratch" \
  setpriv --reuid=65534 --regid=65534 --clear-groups "$scratch/$(basename "$program")" "$@"

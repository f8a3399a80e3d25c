#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: the
# targets given, or everything (programs, tests, benchmarks) when none is.
# Warnings are errors when CI is set.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=$werror >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$here/build" -j "$(nproc)" "${targets[@]}"

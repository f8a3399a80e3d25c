#!/usr/bin/env bash
# Build time: what ./run-varo builds (its targets, read from run-varo) against
# what ./run-tests builds (everything, tests and benchmarks too), each from an
# empty build folder in the scratch folder, configured as tools/build.sh does
# and built on every core as both commands build. RUNS (default 3) of each,
# taken in turn. Prints wall and CPU seconds (user + system of the build and
# its compilers), min / median / max. Not pinned: a build uses every core.
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
runs=${RUNS:-3}
read -r -a runVaroTargets <<< "$(sed -n 's|.*tools/build.sh" \(.*\)$|\1|p' "$here/run-varo")"
[ ${#runVaroTargets[@]} -gt 0 ] || { echo "build_time: no targets found in run-varo" >&2; exit 1; }

# build NAME TARGETS...: one build from an empty folder; appends "wall cpu" to $work/NAME.
build() {
  local name=$1 times
  shift
  local targets=()
  for target in "$@"; do targets+=(--target "$target"); done
  rm -rf "$work/build"
  times=$( { TIMEFORMAT='%R %U %S'; time (
    cmake -S "$here" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=OFF > /dev/null &&
      cmake --build "$work/build" -j "$(nproc)" "${targets[@]}" > /dev/null); } 2>&1 )
  awk '{ printf "%.1f %.0f\n", $1, $2 + $3 }' <<< "$times" >> "$work/$name"
}

for _ in $(seq "$runs"); do
  build run-varo "${runVaroTargets[@]}"
  build everything
done
rm -rf "$work/build"
for name in run-varo everything; do
  row=$([ "$name" = run-varo ] && echo "./run-varo's build: the programs and the demo folder" ||
    echo "./run-tests' build: everything")
  figure "Build from an empty folder on $(nproc) cores, wall seconds, min / median / max of $runs runs" "$row" \
    "$(cut -d ' ' -f 1 "$work/$name" | spread %.1f)"
  figure "Build from an empty folder on $(nproc) cores, CPU seconds, min / median / max of $runs runs" "$row" \
    "$(cut -d ' ' -f 2 "$work/$name" | spread %.0f)"
done

#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and AddressSanitizer into
# build-fuzz/ and runs each for a fixed number of inputs, or for SECONDS_EACH
# seconds when that is set (SECONDS_EACH=300: five minutes each). Crashes are
# kept in fuzz/crashes/; inputs that once failed live in
# fuzz/regressions/<target>/ and are run first. The lines printed per target
# give the inputs run ("#N DONE") and the coverage ("cov:" edges, "ft:" features).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
targets=(config_file_fuzz schedule_file_fuzz list_file_fuzz receive_session_fuzz remote_side_fuzz
         dispsim_input_fuzz page_file_fuzz)
# Start-up and saving replace Config.ini at every input: fewer runs there.
runs=${RUNS:-200000}
config_runs=${CONFIG_RUNS:-5000}
"$here/tools/install-deps.sh"
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
cmake -S "$here" -B "$here/build-fuzz" -DFUZZING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$here/build-fuzz" -j "$(nproc)" --target "${targets[@]}"
mkdir -p "$here/fuzz/crashes"
for target in "${targets[@]}"; do
  corpus="$here/build-fuzz/corpus/$target"
  mkdir -p "$corpus" "$here/fuzz/regressions/$target"
  if [ -n "${SECONDS_EACH:-}" ]; then
    limit=(-max_total_time="$SECONDS_EACH")
    echo "== $target: $SECONDS_EACH s"
  else
    n=$runs
    [ "$target" = config_file_fuzz ] && n=$config_runs
    limit=(-runs="$n")
    echo "== $target: $n inputs"
  fi
  "$here/build-fuzz/fuzz/$target" "${limit[@]}" -max_len=4096 -timeout=10 \
    -artifact_prefix="$here/fuzz/crashes/$target-" "$corpus" "$here/fuzz/regressions/$target" 2>&1 |
    grep -E "^#[0-9]+[[:space:]]+(DONE|INITED)|ERROR|SUMMARY|Done" || true
done

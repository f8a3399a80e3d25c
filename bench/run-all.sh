#!/usr/bin/env bash
# Every benchmark, quiet and under load: each bench script runs once on the
# machine as it is and once beside a CPU hog on every core (stress-ng --cpu N,
# N the number of cores; installed when missing), pinned to two cores itself
# (but build_time, which builds on every core as ./run-varo does).
# Prints one table per figure, the quiet and the loaded column side by side.
# Arguments name some of the scripts (wire_time wire_gaps faults idle_cpu
# editor_scale huge_inputs fleet_time graphics_speed player_speed player_cpu
# text_pages_set varoctl_show mqtt_gateway
# build_time) instead of all. Run after a build (./run-tests).
set -euo pipefail
. "$(dirname "$0")/bench_lib.sh"
need stress-ng stress-ng
cores=$(nproc)
hog=
trap '[ -n "$hog" ] && kill "$hog" 2> /dev/null; rm -rf "$work"' EXIT

# How busy all cores were over the last second, in %.
busy() {
  local before after
  before=$(head -n 1 /proc/stat)
  sleep 1
  after=$(head -n 1 /proc/stat)
  awk -v a="$before" -v b="$after" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    for (i = 2; i <= 9; i++) total += y[i] - x[i]
    idle = y[5] - x[5] + y[6] - x[6]
    printf "%.0f", 100 * (total - idle) / total
  }'
}

echo "$cores cores; the benchmarks pinned to cores 0 and 1"
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(wire_time wire_gaps faults idle_cpu editor_scale huge_inputs fleet_time graphics_speed player_speed player_cpu
  text_pages_set varoctl_show mqtt_gateway build_time)
for script in "${scripts[@]}"; do
  echo "quiet:  $script; the cores were $(busy) % busy over the second before"
  "$here/bench/$script.sh" > "$work/$script.quiet"
  stress-ng --cpu "$cores" --quiet > /dev/null 2>&1 &
  hog=$!
  echo "loaded: $script; the cores were $(busy) % busy over the second before"
  "$here/bench/$script.sh" > "$work/$script.loaded"
  kill "$hog"
  wait "$hog" 2> /dev/null || true
  hog=
done

cat "$work"/*.quiet | sed 's/^/quiet\t/' > "$work/all"
cat "$work"/*.loaded | sed 's/^/loaded\t/' >> "$work/all"
awk -F '\t' '
  { key = $2 FS $3
    if (!($2 in tables)) { tables[$2]; order[++n] = $2 }
    if (!(key in seen)) { seen[key]; rows[$2, ++count[$2]] = $3; if (length($3) > width[$2]) width[$2] = length($3) }
    value[$1, key] = $4 }
  END {
    for (t = 1; t <= n; t++) {
      name = order[t]; w = width[name]
      printf "\n%s\n%-" w "s   %-24s %s\n", name, "", "quiet", "under load"
      for (r = 1; r <= count[name]; r++) {
        row = rows[name, r]
        printf "%-" w "s   %-24s %s\n", row, value["quiet", name FS row], value["loaded", name FS row]
      }
    }
  }' "$work/all"

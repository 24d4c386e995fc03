#!/usr/bin/env bash
# Start-up cost of the viewer window: time from launch to the first paint of
# the main window, time spent creating the viewer, and resident memory one
# second later (the process alone
# and with the processes it started), median of RUNS launches for each way
# of starting. A timing script, not a test: it checks nothing.
#
# Usage: bench/viewer_startup.sh [BUILD_DIR] [offscreen|xvfb]
#   BUILD_DIR defaults to build; RUNS (environment) defaults to 7.
set -euo pipefail
build=${1:-build}
platform=${2:-offscreen}
runs=${RUNS:-7}
probe="$build/viewer/viewer_startup_probe"
[[ -x "$probe" ]] || { echo "no $probe: build the project first" >&2; exit 1; }

if [[ "$platform" == xvfb && -z "${VIEWER_STARTUP_UNDER_XVFB:-}" ]]; then
  VIEWER_STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" xvfb
fi
if [[ "$platform" == xvfb ]]; then export QT_QPA_PLATFORM=xcb; else export QT_QPA_PLATFORM=offscreen; fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

variants=(none viewer viewer-with-page)
declare -A results
"$probe" none "$(date +%s%N)" >/dev/null 2>&1  # warm the file cache
# Round robin, so that a change in the machine's load hits every variant alike.
for ((i = 0; i < runs; i++)); do
  for variant in "${variants[@]}"; do
    results[$variant]+="$("$probe" "$variant" "$(date +%s%N)" 2>/dev/null)"$'\n'
  done
done

printf '%-18s %10s %10s %10s %10s   (%s, median of %d)\n' variant paint_ms viewer_ms self_MB tree_MB "$platform" "$runs"
for variant in "${variants[@]}"; do
  paint=$(printf '%s' "${results[$variant]}" | field first_paint_ms | median)
  viewer=$(printf '%s' "${results[$variant]}" | field viewer_ms | median)
  self=$(printf '%s' "${results[$variant]}" | field rss_self_kb | median)
  tree=$(printf '%s' "${results[$variant]}" | field rss_tree_kb | median)
  awk -v v="$variant" -v p="$paint" -v c="$viewer" -v s="$self" -v t="$tree" \
    'BEGIN { printf "%-18s %10.1f %10.2f %10.1f %10.1f\n", v, p, c, s / 1024, t / 1024 }'
done

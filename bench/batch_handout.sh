#!/bin/sh
# Times `carrierstats --batch` on a script of 20 dumps, five on each page,
# from the command to its exit, as a teacher waits for it; the replay tool
# on the same script beside it, for the part that is not drawing.
#   bench/batch_handout.sh [BUILD_DIR] [RUNS]   (build and 5 by default)
set -eu
build=${1:-build}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$work/handout.replay"
for temperature in 100 200 300 400 500; do
  printf 'text EditAbsoluteTemperature %s\nclick ButtonFermiDiracDistributionSimulation\ndump\n' "$temperature"
done >"$script"
for material in Si Ge GaAs InP GaN; do
  printf 'text ComboBoxName %s\nclick ButtonElectronConcentrationDistributionSimulation\n' "$material"
  printf 'click ButtonShowElectronConcentrationInEC\ndump\n'
  printf 'click ButtonHoleConcentrationDistributionSimulation\ndump\n'
done >>"$script"
for donors in 1E14 1E15 1E16 1E17 1E18; do
  printf 'text ComboBoxName Si\ntext EditDonorDensity %s\nclick ButtonDopingSimulation\ndump\n' "$donors"
done >>"$script"
test "$(grep -c '^dump$' "$script")" = 20

# Wall-clock and CPU seconds (user + system) of a command, from start to
# exit: the wall clock is what the teacher waits, the CPU time what the run
# costs on a machine that other work does not share.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }' "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/batch"
: >"$work/replay"
for run in $(seq "$runs"); do
  rm -rf "$work/out"
  timed "$build/app/carrierstats" --batch "$script" --out "$work/out" >>"$work/batch"
  timed "$build/replay/carrierstats-replay" "$script" >>"$work/replay"
done
files=$(ls "$work/out" | wc -l)
echo "20 dumps, $files files, $runs runs (medians; load average $(cut -d' ' -f1 /proc/loadavg)):"
echo "  carrierstats --batch:  $(cut -d' ' -f1 "$work/batch" | median) s wall, $(cut -d' ' -f2 "$work/batch" | median) s CPU"
echo "  carrierstats-replay:   $(cut -d' ' -f1 "$work/replay" | median) s wall, $(cut -d' ' -f2 "$work/replay" | median) s CPU"

#!/bin/sh
# Builds the benchmarks and the renderer in Release, runs them, and prints every
# speed target with its yardstick (the plain one-thread run) beside it.
#
#   bench/run-benchmarks.sh [BUILD_DIR]      (default: build-release in the repository)
#   JOBS=N sets the build's parallelism (default 2); REPETITIONS=N how often each
#   benchmark runs (default 3; the fastest repetition counts).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-release}
jobs=${JOBS:-2}

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DINDUKTAR_BUILD_BENCHMARKS=ON >/dev/null
targets=induktar_bench
render=$build/tools/induktar-render
if grep -q '^INDUKTAR_WITH_QT:BOOL=ON' "$build/CMakeCache.txt"; then
  targets="$targets induktar-render"
else
  render=
fi
# shellcheck disable=SC2086 # the target list is meant to split
cmake --build "$build" -j "$jobs" --target $targets

# Other work on the machine slows every figure, the threaded ones most.
echo "Load average before the benchmarks: $(cut -d' ' -f1-3 /proc/loadavg)"
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/induktar_bench" --benchmark_repetitions="${REPETITIONS:-3}" --benchmark_display_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json
echo
python3 "$repo/bench/benchmark_report.py" --json "$json" ${render:+--render "$render"}

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the benchmarks, the renderer and the window probes in Release, runs
# them, and prints every speed and memory target with its yardstick beside it:
# the plain one-thread run for the drawing's speed, an empty Qt Widgets window
# for the window's memory.
#
#   bench/run-benchmarks.sh
#   JOBS=N sets the build's parallelism (default 2); REPETITIONS=N how often each
#   benchmark runs (default 3; the fastest repetition counts); CANCELS=N how many
#   runs the window probe cancels (default 20). The window is measured on the
#   offscreen platform, and on xcb as well where xvfb-run is installed.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build-release
jobs=${JOBS:-2}

cd "$repo"
cmake --preset bench >/dev/null
targets=induktar_bench
render=$build/tools/induktar-render
probe=$build/bench/induktar_window_probe
empty=$build/bench/induktar_empty_window
if grep -q '^INDUKTAR_WITH_QT:BOOL=ON' "$build/CMakeCache.txt"; then
  targets="$targets induktar-render induktar_window_probe induktar_empty_window"
else
  render=
  probe=
  empty=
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
python3 "$repo/bench/benchmark_report.py" --json "$json" ${render:+--render "$render"} \
  ${probe:+--window-probe "$probe"} ${empty:+--empty-window "$empty"} --cancels "${CANCELS:-20}"
echo
echo "Pass/fail timing checks (CTest label perf):"
ctest --preset bench -L perf

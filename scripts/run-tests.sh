#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the project and runs every test: once in the normal build, and once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer. Used by CI
# and by the README.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINDUKTAR_SANITIZE=ON -DINDUKTAR_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
# The geometry sweep traces every drawable picture; the normal build has run it,
# and under the sanitizers it would take most of an hour.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan-suppressions.txt" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE sweep

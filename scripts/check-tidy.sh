#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Fails when clang-tidy finds something in a C++ source of the project, with
# the checks that .clang-tidy chooses (and says why it leaves the others out).
#
# clang-tidy reads each source as its build compiles it: the desktop's from the
# tidy preset (the dev build with the benchmarks, configured and with Qt's
# generated sources, nothing compiled), the page's from the web preset.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
cmake --workflow --preset tidy >/dev/null
cmake --preset web >/dev/null
python3 scripts/tidy-database.py --root . --desktop build-tidy --web build-web --output build-tidy/every-source
# run-clang-tidy names each file it starts and clang counts the findings it
# hides in the system's headers; only the findings themselves are worth reading.
run-clang-tidy -quiet -j "$jobs" -p build-tidy/every-source 2>&1 \
  | { grep -v -E '^clang-tidy(-[0-9]+)? |^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the project and runs every test: the layout check, the Qt-free core on
# its own and cross-built for arm64, the web page, the normal build, and
# everything but the page once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Used by CI and by the README.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

echo "== source layout"
./scripts/check-format.sh

echo "== core without Qt"
cmake --preset core-only
cmake --build --preset core-only -j "$jobs"
# The geometry sweep is the same code in every build; the normal build runs it.
ctest --preset core-only -j "$jobs" -LE sweep

echo "== core on arm64"
# Cross-built and run under qemu-user: long double is a 128-bit software type
# there, and the pinned pictures must still be the desktop's. The comparisons
# with the plain reference (slow) trace it in that software type and take
# most of an hour under emulation; the native builds run them.
cmake --preset arm64
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs" -LE 'sweep|slow'

echo "== web page"
# The page and the core's tests in WebAssembly; the normal build's web tests
# open this page in headless Chromium.
./scripts/build-web.sh
ctest --test-dir build-web -j "$jobs"

echo "== normal build"
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== sanitizer build"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
# The geometry sweep traces every drawable picture; the normal build has run it,
# and under the sanitizers it would take most of an hour.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan-suppressions.txt" \
  ctest --preset sanitize -j "$jobs" -LE sweep

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the page, build-web/induktar.html, with Debian's Emscripten: the core
# compiled to WebAssembly and packed with the page into one file, and the
# core's tests compiled to WebAssembly for node. The web preset says how
# (cmake/EmscriptenToolchain.cmake); the build fails when the page is too large.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

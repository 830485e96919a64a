#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the page, build-web/induktar.html, with Debian's Emscripten: the core
# compiled to WebAssembly and packed with the page into one file, and the
# core's tests compiled to WebAssembly for node.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
# Debian's emcc runs under the machine's node and finds its modules (acorn) only here.
export NODE_PATH=/usr/share/nodejs
# Debian's Emscripten comes with its C and C++ libraries built, in a cache it
# only reads (FROZEN_CACHE in /usr/share/emscripten/.emscripten). Building
# them again into a cache of our own took minutes of every clean build.

# The toolchain file rather than emcmake: emcmake gives node a flag that node 20
# no longer knows, and node runs the core's tests.
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DCMAKE_BUILD_TYPE=Release -DINDUKTAR_WITH_QT=OFF \
  -DINDUKTAR_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-web -j "$jobs"
size=$(stat -c %s build-web/induktar.html)
echo "build-web/induktar.html: $size bytes"
if [ "$size" -gt $((4 * 1024 * 1024)) ]; then
  echo "build-web/induktar.html is larger than 4 MiB" >&2
  exit 1
fi

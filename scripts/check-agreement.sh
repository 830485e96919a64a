#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Draws every picture the program can draw (16 geometries x 101 magnet
# positions x 3 colourings) in the arithmetic of WebAssembly and arm64 and
# compares each with the x87 unit's, pixel for pixel. The test run draws a
# tenth of them; this draws all, which takes some 15 minutes on two cores.
# Needs an x86-64 machine, where long double is the x87 type.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset core-only >/dev/null
cmake --build --preset core-only -j "$jobs" --target hybrid_agreement_test
log=$(mktemp)
trap 'rm -f "$log"' EXIT
INDUKTAR_AGREEMENT_STRIDE=1 ctest --preset core-only -j "$jobs" -R '^AllDrawableGeometries/HybridAgreement' -V >"$log" 2>&1 \
  || { grep -E 'Failure|FAILED|position' "$log" >&2; exit 1; }
awk '/pictures compared/ { pictures += $3; steps += $6; retraced += $8 }
     END { printf "%d of %d pictures equal to the x87 unit'"'"'s; %d steps; %d lines traced again in X87Float\n",
                  pictures, pictures, steps, retraced }' "$log"

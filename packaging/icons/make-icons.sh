#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Renders the PNG icon sizes of the hicolor theme from the scalable icon.
# Needs rsvg-convert (Debian librsvg2-bin); the results are committed.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.induktar.Induktar.svg -o "org.induktar.Induktar-$size.png"
done

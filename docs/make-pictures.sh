#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Renders the pictures shown in the README with induktar-render, and the
# screen with both windows open.
#   docs/make-pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
render=${1:-build}/tools/induktar-render
# The README's pictures carry the German label whatever the machine speaks.
render() { "$render" --language de "$@"; }

render --output docs/magnet.png
render --start ring --output docs/ring.png
render --start ring --add --switch on --output docs/switch-on-added.png
render --start ring --add --switch off --output docs/switch-off-added.png
render --add --colour two --black --output docs/magnet-added-black.png
# The companion's graphs over their default range, the cursor at the peak of the ring current.
render --graphs --time 1.86 --output docs/graphs.png

# Both windows as they open on a 1366 x 768 screen with a window manager, the
# whole screen as taken by the windows' test (the dev build's, with its tests).
INDUKTAR_SCREENSHOT="$PWD/docs/companion-1366.png" tests/window/on-x-server.sh 1366x768 openbox \
  "${1:-build}/tests/window/ScreenSharingTest" bothWholeApartAndAsLargeAsTheScreenAllows >/dev/null

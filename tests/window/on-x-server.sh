#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Runs a command on an X server of its own, as a classroom screen would show
# it: Xvfb with one screen of the given size, and the window manager named
# (openbox) or none. Ends with the command's status.
#   on-x-server.sh WIDTHxHEIGHT openbox|none COMMAND...
set -euo pipefail
size=$1
manager=$2
shift 2

scratch=$(mktemp -d)
server=""
wm=""
cleanup() {
  for pid in $wm $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# -displayfd picks a free display and names it once the server is ready.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "on-x-server.sh: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

case "$manager" in
  none) ;;
  openbox)
    openbox --sm-disable >"$scratch/wm.log" 2>&1 &
    wm=$!
    # Ready once it has said so on the root window.
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
    ;;
  *) echo "on-x-server.sh: no window manager '$manager'" >&2; exit 2 ;;
esac

QT_QPA_PLATFORM=xcb "$@"

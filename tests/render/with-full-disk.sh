#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Runs a command as on a nearly full disk: no file it writes may grow beyond
# 4 KiB. The write that would cross the limit fails instead of killing it.
trap '' XFSZ
ulimit -f 4
exec "$@"

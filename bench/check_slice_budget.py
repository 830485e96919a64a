#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Fails when a default run at its normal pace keeps the window's event loop
busy for longer than the slice budget allows, or "Abbrechen" takes too long.

A timing check, so it runs with the benchmarks (CTest label perf), on a quiet
machine, never in the normal test run.
"""

import argparse
import sys

from benchmark_report import CANCEL_LIMIT_MS, SLICE_LIMIT_MS, Platform


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("probe", help="path of induktar_window_probe")
    parser.add_argument("--cancels", type=int, default=5, help="runs the probe cancels")
    args = parser.parse_args()

    figures = Platform("offscreen", [], "offscreen").figures([args.probe, "--cancels", str(args.cancels)])
    worst_slice = max(figures["slice.gap.worst_ms"], figures["slice.event.worst_ms"])
    worst_cancel = figures["cancel.worst_ms"]
    print(f"worst slice {worst_slice:.2f} ms (limit {SLICE_LIMIT_MS} ms), "
          f"worst cancel {worst_cancel:.2f} ms (limit {CANCEL_LIMIT_MS} ms)")
    failed = worst_slice > SLICE_LIMIT_MS or worst_cancel >= CANCEL_LIMIT_MS or figures["cancel.failed"]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

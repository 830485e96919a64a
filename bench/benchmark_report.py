#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Prints each speed and memory target beside its yardstick.

Reads the JSON of induktar_bench (Google Benchmark) and times the renderer as
a whole process; the plain one-thread run of the same settings is the yardstick.
The window's figures come from induktar_window_probe (event-loop slices during a
default run, "Abbrechen" to the end of a run, peak memory, the lines that
follow a dragged slider, the drawing area following the companion window's
instant) beside induktar_empty_window, on the offscreen platform and, where
xvfb-run is installed, on xcb under Xvfb.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SLOW_SETTINGS = {
    "ring-added-off-p0": ["--start", "ring", "--add", "--switch", "off", "--position", "0"],
    "ring-added-off-p100": ["--start", "ring", "--add", "--switch", "off", "--position", "100"],
    "magnet-added-off-p0": ["--start", "magnet", "--add", "--switch", "off", "--position", "0"],
    "magnet-added-off-p100": ["--start", "magnet", "--add", "--switch", "off", "--position", "100"],
}
TIME_BIN = "/usr/bin/time"
SLICE_LIMIT_MS = 10
CANCEL_LIMIT_MS = 50
RENDER_MEMORY_LIMIT_MB = 60
WINDOW_MEMORY_RATIO = 1.5
DRAG_PICTURES_PER_SECOND = 25
DRAG_STALL_LIMIT_MS = 50
TIME_COURSE_LIMIT_MS = 20
TIME_COURSE_SAMPLES = 1001
COMPANION_PICTURES_PER_SECOND = 25
COMPANION_STALL_LIMIT_MS = 50
PREVIEW_AGREEMENT = 0.99
# A screen of the size a classroom projector shows; Xvfb's own default is tiny.
XVFB_SCREEN = "-screen 0 1920x1080x24"


def benchmark_name(entry):
    """The name a benchmark was registered with, without the parts Google Benchmark
    adds for how it was run (real_time, process_time, iterations:N, repeats:N)."""
    added = ("real_time", "process_time", "iterations:", "repeats:")
    return "/".join(part for part in entry["run_name"].split("/") if not part.startswith(added))


def load_times(path):
    """Real time per iteration in milliseconds, by benchmark name: the fastest
    repetition, since other load on the machine only ever adds time."""
    with open(path, encoding="utf-8") as handle:
        data = json.load(handle)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    times = {}
    for entry in data["benchmarks"]:
        if entry.get("run_type", "iteration") != "iteration":
            continue
        name = benchmark_name(entry)
        value = entry["real_time"] * scale[entry["time_unit"]]
        times[name] = min(value, times.get(name, value))
    return times


def load_counters(path):
    """The counters of each benchmark by name, from its fastest repetition."""
    with open(path, encoding="utf-8") as handle:
        data = json.load(handle)
    best = {}
    for entry in data["benchmarks"]:
        if entry.get("run_type", "iteration") != "iteration":
            continue
        name = benchmark_name(entry)
        if name not in best or entry["real_time"] < best[name]["real_time"]:
            best[name] = entry
    return best


def render_command(render, extra, output, lines_only=True):
    return [render, *extra, *(["--lines-only"] if lines_only else []), "--output", output]


def process_time_ms(command, repeats):
    """Wall time of a whole process, the fastest of a few runs."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    samples = []
    for _ in range(repeats):
        start = time.perf_counter()
        subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL)
        samples.append((time.perf_counter() - start) * 1e3)
    return min(samples)


def render_time_ms(render, extra, repeats, lines_only=True):
    with tempfile.TemporaryDirectory() as folder:
        output = os.path.join(folder, "picture.png")
        return process_time_ms(render_command(render, extra, output, lines_only), repeats)


def peak_memory_mb(render, extra):
    """Peak resident memory of one renderer process, and how it was measured."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as folder:
        command = render_command(render, extra, os.path.join(folder, "lines.png"))
        if os.access(TIME_BIN, os.X_OK):
            result = subprocess.run([TIME_BIN, "-v", *command], env=env, check=True,
                                    stderr=subprocess.PIPE, text=True)
            for line in result.stderr.splitlines():
                if "Maximum resident set size" in line:
                    return int(line.rsplit(":", 1)[1]) / 1024, "/usr/bin/time -v"
        # The kernel keeps the high-water mark of a waited-for child (VmHWM at
        # its exit); a fresh interpreter sees only this one child.
        probe = ("import resource, subprocess, sys; subprocess.run(sys.argv[1:], check=True); "
                 "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
        result = subprocess.run([sys.executable, "-c", probe, *command], env=env, check=True,
                                stdout=subprocess.PIPE, text=True)
        return int(result.stdout.split()[-1]) / 1024, "getrusage(RUSAGE_CHILDREN) ru_maxrss"


def ratio(slow, fast):
    return slow / fast if fast > 0 else float("inf")


def verdict(value, target):
    return "met" if value >= target else "NOT met"


def below(value, limit):
    return "met" if value < limit else "NOT met"


def print_target_one(times, render, repeats):
    plain = times["Run/plain/default"]
    print("Target 1: default picture (Elektromagnet, position 40, grey levels)")
    print(f"  plain run, one thread (yardstick)   {plain:10.1f} ms")
    for threads in (1, 2):
        core = times[f"Run/core/default/threads:{threads}"]
        print(f"  DrawRun in process, {threads} thread(s)    {core:10.1f} ms   ratio {ratio(plain, core):7.1f}")
    if render:
        whole = render_time_ms(render, [], repeats)
        value = ratio(plain, whole)
        print(f"  induktar-render --lines-only        {whole:10.1f} ms   ratio {value:7.1f}"
              f"   (target >= 30: {verdict(value, 30)})")
        full = render_time_ms(render, [], repeats, lines_only=False)
        value = ratio(plain, full)
        print(f"  induktar-render, the full picture   {full:10.1f} ms   ratio {value:7.1f}"
              f"   (target >= 30: {verdict(value, 30)})")
        start_up = process_time_ms([render, "--version"], repeats)
        print(f"  of which start-up alone (--version) {start_up:10.1f} ms")
    print()


def print_target_two(times, render, repeats):
    print("Target 2: fields added, \"ausschalten\" (ratio = plain / program)")
    header = f"  {'setting':24}{'plain ms':>11}{'DrawRun 2 thr':>15}{'ratio':>8}"
    if render:
        header += f"{'renderer ms':>13}{'ratio':>8}"
    print(header)
    rows = []
    for name, extra in SLOW_SETTINGS.items():
        plain = times[f"Run/plain/{name}"]
        core = times[f"Run/core/{name}/threads:2"]
        line = f"  {name:24}{plain:11.1f}{core:15.1f}{ratio(plain, core):8.1f}"
        whole = render_time_ms(render, extra, repeats) if render else core
        if render:
            line += f"{whole:13.1f}{ratio(plain, whole):8.1f}"
        rows.append((whole, name, ratio(plain, whole)))
        print(line)
    _, slowest, value = max(rows)
    worst = min(row[2] for row in rows)
    print(f"  slowest for the program: {slowest}, ratio {value:.1f} (target >= 20: {verdict(value, 20)});"
          f" lowest ratio of the four {worst:.1f}")
    print()


def load_average():
    with open("/proc/loadavg", encoding="utf-8") as handle:
        return " ".join(handle.read().split()[:3])


class Platform:
    """Where the window programs run: a name for the report and the command prefix and
    environment that put them there."""

    def __init__(self, name, prefix, qpa):
        self.name = name
        self.prefix = prefix
        self.env = dict(os.environ, QT_QPA_PLATFORM=qpa)

    def figures(self, command):
        """The key=value lines a window program prints, as a dictionary."""
        result = subprocess.run([*self.prefix, *command], env=self.env, check=True,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        figures = {}
        for line in result.stdout.splitlines():
            key, sep, value = line.partition("=")
            if sep:
                try:
                    figures[key] = float(value)
                except ValueError:
                    figures[key] = value
        return figures


def window_platforms():
    platforms = [Platform("offscreen", [], "offscreen")]
    xvfb = shutil.which("xvfb-run")
    if xvfb:
        platforms.append(Platform("xcb (Xvfb)", [xvfb, "-a", "-s", XVFB_SCREEN], "xcb"))
    return platforms


def summary_line(label, figures, key, unit="ms"):
    return (f"  {label:44}worst {figures[key + '.worst_ms']:7.2f} {unit}   p99 {figures[key + '.p99_ms']:7.2f}"
            f"   median {figures[key + '.median_ms']:6.2f}   ({figures[key + '.count']:.0f})")


def print_window_run(platform, probe, cancels):
    figures = platform.figures([probe, "--cancels", str(cancels)])
    size = f"{figures['window.width']:.0f} x {figures['window.height']:.0f}"
    print(f"  {platform.name}, window {size}, load average {load_average()}")
    print(f"  default run: {figures['run.steps']:.0f} steps in {figures['run.seconds']:.2f} s,"
          f" {figures['run.steps_per_second']:.0f} steps/s achieved at a pace of"
          f" {figures['run.pace_steps_per_second']:.0f}")
    print(summary_line("loop slice: 1 ms probe timer, gap - 1 ms", figures, "slice.gap"))
    print(summary_line("loop slice: one event delivered, wall", figures, "slice.event"))
    print(summary_line("           the same, thread CPU time", figures, "slice.event_cpu"))
    print(f"  {'':44}slowest event: {figures['slice.event.slowest']}")
    # The probe's gap can fall short of a slice by up to its interval, and a
    # single delivery misses events handled back to back: the larger counts.
    worst = max(figures["slice.gap.worst_ms"], figures["slice.event.worst_ms"])
    state = "met" if worst <= SLICE_LIMIT_MS else "NOT met"
    print(f"  worst slice {worst:.2f} ms (target <= {SLICE_LIMIT_MS} ms: {state})")
    print(summary_line("\"Abbrechen\" to run ended, snapshot taken", figures, "cancel"))
    print(summary_line("           of which the handler", figures, "cancel.handler"))
    print_cancel_verdict(figures)


def print_cancel_verdict(figures):
    cancelled = figures["cancel.count"]
    failed = figures["cancel.failed"]
    worst = figures["cancel.worst_ms"]
    state = below(worst, CANCEL_LIMIT_MS) if cancelled and not failed else "NOT met"
    print(f"  worst cancel {worst:.2f} ms (target < {CANCEL_LIMIT_MS} ms: {state});"
          f" {cancelled:.0f} runs cancelled, snapshot taken in {figures['cancel.snapshots']:.0f}")
    if failed:
        print(f"  {failed:.0f} runs did NOT end on \"Abbrechen\"")
    if figures["cancel.missed"]:
        print(f"  {figures['cancel.missed']:.0f} runs had ended before the click")


def print_target_four(probe, cancels):
    print("Target 4: the window during a default run at the normal pace")
    for platform in window_platforms():
        print_window_run(platform, probe, cancels)
    print()


def print_target_drag(counters, probe):
    print("Target 6: \"Linien mitführen\" while the slider is dragged from 0 to 100 at the slowest settings"
          " (Elektromagnet, fields added, ausschalten, large dB/dt)")
    preview = counters["Drag/preview"]
    exact = counters["Drag/exact"]
    rate = preview["pictures_per_second"]
    print(f"  preview pictures, 2 threads       {rate:8.1f} /s   {1000 / rate:7.1f} ms each"
          f"   (target >= {DRAG_PICTURES_PER_SECOND}/s: {verdict(rate, DRAG_PICTURES_PER_SECOND)})")
    print(f"  exact pictures (the run's own), 2 threads {exact['pictures_per_second']:6.1f} /s"
          f"   {1000 / exact['pictures_per_second']:7.1f} ms each")
    for name, entry in (("preview", preview), ("exact", exact)):
        print(f"  {name}: CPU time of all threads {entry['cpu_time'] / 101:7.1f} ms a picture")
    agreement = counters["PreviewAgreement"]
    print(f"  preview against exact: lowest IoU {agreement['min_iou']:.5f} at position"
          f" {agreement['min_iou_position']:.0f}, {agreement['identical_pictures']:.0f} of 101 pictures identical"
          f"   (target >= {PREVIEW_AGREEMENT}: {verdict(agreement['min_iou'], PREVIEW_AGREEMENT)})")
    if probe:
        for platform in window_platforms():
            figures = platform.figures([probe, "--drag"])
            shown = figures["drag.pictures_per_second"]
            print(f"  {platform.name}, load average {load_average()}: {figures['drag.moves']:.0f} slider moves in"
                  f" {figures['drag.seconds']:.2f} s, {figures['drag.pictures']:.0f} pictures shown,"
                  f" {shown:.1f} /s (target >= {DRAG_PICTURES_PER_SECOND}/s:"
                  f" {verdict(shown, DRAG_PICTURES_PER_SECOND)})")
            print(summary_line("loop during the drag: 1 ms probe, gap - 1 ms", figures, "drag.gap"))
            print(summary_line("loop during the drag: one event delivered", figures, "drag.event"))
            print(f"  {'':44}slowest event: {figures['drag.event.slowest']}")
            worst = max(figures["drag.gap.worst_ms"], figures["drag.event.worst_ms"])
            print(f"  worst stall {worst:.2f} ms (target <= {DRAG_STALL_LIMIT_MS} ms:"
                  f" {'met' if worst <= DRAG_STALL_LIMIT_MS else 'NOT met'});"
                  f" last move to the run's own picture {figures['drag.rest_ms']:.0f} ms")
    print()


def median_peak(platform, command, key, repeats):
    samples = sorted(platform.figures(command)[key] for _ in range(repeats))
    return samples[len(samples) // 2]


def print_target_five(render, probe, empty, repeats):
    print("Target 5: peak resident memory")
    if render:
        megabytes, method = peak_memory_mb(render, [])
        print(f"  induktar-render --lines-only, default picture {megabytes:7.1f} MB"
              f"   (target < {RENDER_MEMORY_LIMIT_MB} MB: {below(megabytes, RENDER_MEMORY_LIMIT_MB)}),"
              f" measured with {method}")
    if probe and empty:
        print(f"  window: VmHWM after a full default run and the info page, median of {repeats} processes")
        print(f"  {'platform':14}{'empty window':>14}{'after run':>12}{'after info':>12}{'ratio':>8}")
        for platform in window_platforms():
            base = median_peak(platform, [empty], "empty.peak_mb", repeats)
            window = [platform.figures([probe, "--memory"]) for _ in range(repeats)]
            after_run = sorted(figures["window.peak_after_run_mb"] for figures in window)[repeats // 2]
            after_info = sorted(figures["window.peak_after_info_mb"] for figures in window)[repeats // 2]
            value = after_info / base
            print(f"  {platform.name:14}{base:11.1f} MB{after_run:9.1f} MB{after_info:9.1f} MB{value:8.2f}"
                  f"   (target < {WINDOW_MEMORY_RATIO}: {below(value, WINDOW_MEMORY_RATIO)})")
    print()


def print_field(times):
    print("One field evaluation (RingField + MagnetField)")
    for name in sorted({key.split("/")[2] for key in times if key.startswith("Field/")}):
        core = times[f"Field/core/{name}"] * 1e6
        plain = times[f"Field/plain/{name}"] * 1e6
        print(f"  {name:12} program {core:10.1f} ns   plain {plain:10.1f} ns   ratio {ratio(plain, core):7.1f}")
    print()


def print_time_course(times, counters):
    print("The experiment in time for one setting, as the companion window recomputes it")
    compute = times["TimeCourse/compute"]
    samples = counters["TimeCourse/compute"]["samples"]
    state = "met" if compute < TIME_COURSE_LIMIT_MS and samples >= TIME_COURSE_SAMPLES else "NOT met"
    print(f"  compute {compute:8.3f} ms for the four curves at {samples:.0f} samples"
          f"   (target < {TIME_COURSE_LIMIT_MS} ms at >= {TIME_COURSE_SAMPLES} samples: {state})")
    for step in ("csv", "graphs"):
        print(f"  {step:8}{times[f'TimeCourse/{step}']:8.3f} ms")
    print()


def print_companion_motion(label, figures, key):
    shown = figures[f"{key}.pictures_per_second"]
    print(f"  {label}: {figures[key + '.moves']:.0f} instants in {figures[key + '.seconds']:.2f} s,"
          f" {figures[key + '.pictures']:.0f} pictures shown, {shown:.1f} /s"
          f" (target >= {COMPANION_PICTURES_PER_SECOND}/s: {verdict(shown, COMPANION_PICTURES_PER_SECOND)}),"
          f" longest without a new picture {figures[key + '.longest_wait_ms']:.0f} ms")
    print(summary_line("    loop: 1 ms probe timer, gap - 1 ms", figures, key + ".gap"))
    print(summary_line("    loop: one event delivered, wall", figures, key + ".event"))
    print(f"  {'':44}slowest event: {figures[key + '.event.slowest']}")
    worst = max(figures[key + ".gap.worst_ms"], figures[key + ".event.worst_ms"])
    print(f"    worst stall {worst:.2f} ms (target <= {COMPANION_STALL_LIMIT_MS} ms:"
          f" {'met' if worst <= COMPANION_STALL_LIMIT_MS else 'NOT met'})")


def print_target_companion(probe):
    print("Target 7: the drawing area following the companion window \"Zeitverlauf\" at the slowest setting"
          " (Elektromagnet, ausschalten, position 100, superconducting ring)")
    for platform in window_platforms():
        figures = platform.figures([probe, "--companion"])
        print(f"  {platform.name}, load average {load_average()}")
        print_companion_motion("playing the event", figures, "companion.play")
        print_companion_motion("time slider dragged, a move every 20 ms", figures, "companion.drag")
    print()


def found(path, name, what):
    if path and shutil.which(path):
        return path
    if path:
        print(f"{name} not found at {path}: {what} left out\n")
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--json", required=True, help="induktar_bench --benchmark_out file")
    parser.add_argument("--render", help="path of induktar-render; whole-process figures need it")
    parser.add_argument("--repeats", type=int, default=5, help="renderer runs per setting (fastest counts)")
    parser.add_argument("--window-probe", help="path of induktar_window_probe; the window's figures need it")
    parser.add_argument("--empty-window", help="path of induktar_empty_window, the window's memory yardstick")
    parser.add_argument("--cancels", type=int, default=20, help="runs the window probe cancels")
    parser.add_argument("--memory-repeats", type=int, default=3, help="processes per memory figure (median counts)")
    args = parser.parse_args()

    times = load_times(args.json)
    counters = load_counters(args.json)
    render = args.render if args.render and shutil.which(args.render) else None
    if args.render and not render:
        print(f"induktar-render not found at {args.render}: whole-process figures left out\n")
    print_field(times)
    print_time_course(times, counters)
    print_target_one(times, render, args.repeats)
    print_target_two(times, render, args.repeats)
    probe = found(args.window_probe, "induktar_window_probe", "the window's figures")
    empty = found(args.empty_window, "induktar_empty_window", "the window's memory yardstick")
    if probe:
        print_target_four(probe, args.cancels)
    print_target_five(render, probe, empty, args.memory_repeats)
    print_target_drag(counters, probe)
    if probe:
        print_target_companion(probe)


if __name__ == "__main__":
    main()

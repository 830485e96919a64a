#!/usr/bin/env python3
"""Prints each speed and memory target of the renderer beside its yardstick.

Reads the JSON of induktar_bench (Google Benchmark) and times the renderer as
a whole process; the plain one-thread run of the same settings is the yardstick.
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
        name = entry["run_name"].removesuffix("/real_time").removesuffix("/iterations:1")
        value = entry["real_time"] * scale[entry["time_unit"]]
        times[name] = min(value, times.get(name, value))
    return times


def render_command(render, extra, output):
    return [render, *extra, "--lines-only", "--output", output]


def process_time_ms(command, repeats):
    """Wall time of a whole process, the fastest of a few runs."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    samples = []
    for _ in range(repeats):
        start = time.perf_counter()
        subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL)
        samples.append((time.perf_counter() - start) * 1e3)
    return min(samples)


def render_time_ms(render, extra, repeats):
    with tempfile.TemporaryDirectory() as folder:
        return process_time_ms(render_command(render, extra, os.path.join(folder, "lines.png")), repeats)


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


def print_memory(render):
    if not render:
        return
    megabytes, method = peak_memory_mb(render, [])
    state = "met" if megabytes < 60 else "NOT met"
    print("Target 5: renderer peak resident memory, default picture")
    print(f"  {megabytes:.1f} MB (target < 60 MB: {state}), measured with {method}")
    print()


def print_field(times):
    print("One field evaluation (RingField + MagnetField)")
    for name in sorted({key.split("/")[2] for key in times if key.startswith("Field/")}):
        core = times[f"Field/core/{name}"] * 1e6
        plain = times[f"Field/plain/{name}"] * 1e6
        print(f"  {name:12} program {core:10.1f} ns   plain {plain:10.1f} ns   ratio {ratio(plain, core):7.1f}")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--json", required=True, help="induktar_bench --benchmark_out file")
    parser.add_argument("--render", help="path of induktar-render; whole-process figures need it")
    parser.add_argument("--repeats", type=int, default=5, help="renderer runs per setting (fastest counts)")
    args = parser.parse_args()

    times = load_times(args.json)
    render = args.render if args.render and shutil.which(args.render) else None
    if args.render and not render:
        print(f"induktar-render not found at {args.render}: whole-process figures left out\n")
    print_field(times)
    print_target_one(times, render, args.repeats)
    print_target_two(times, render, args.repeats)
    print_memory(render)


if __name__ == "__main__":
    main()

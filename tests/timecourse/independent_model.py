#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The experiment in time computed once more, the slow and plain way, and held
against the renderer's table: the magnet's flux summed over the ring's disc, the
force summed round the ring, the ring's current integrated step by step.

Usage: independent_model.py PATH/TO/induktar-render
"""

import csv
import functools
import math
import os
import subprocess
import sys
import tempfile

MU0_OVER_4PI = 1e-7  # T m/A
MU0 = 4 * math.pi * MU0_OVER_4PI
Q_FULL = 100.0  # A m, each pole at full current
A = 0.05  # m, the ring's radius
SECTION = 7.5e-3 * 3.5e-3  # m^2
# The slotted ring has no closed circuit, hence no resistivity here.
RESISTIVITY = {"aluminium": 2.65e-8, "copper": 1.68e-8, "cold-aluminium": 0.22e-8, "superconducting": 0.0}
RK4_STEPS_PER_TAU = 10000


def poles(position):
    """(x, y, sign) of the ten poles; the ring lies in the plane x = 0."""
    shift = 0.032 - position / 1000
    rows = (-0.01, -0.005, 0.0, 0.005, 0.01)
    return [(0.035 - shift, y, +1) for y in rows] + [(0.125 - shift, y, -1) for y in rows]


def pole_field(pole, point):
    """The field of a pole of unit strength: mu0/4pi * r / |r|^3."""
    px, py, sign = pole
    rx, ry, rz = point[0] - px, point[1] - py, point[2]
    cube = (rx * rx + ry * ry + rz * rz) ** 1.5
    return tuple(sign * MU0_OVER_4PI * c / cube for c in (rx, ry, rz))


@functools.cache
def flux_per_strength(position, radial=240, around=240):
    """G: the flux through the disc (normal +x) per unit pole strength, by the midpoint rule over the disc."""
    total = 0.0
    for pole in poles(position):
        for i in range(radial):
            r = (i + 0.5) * A / radial
            area = r * (A / radial) * (2 * math.pi / around)
            for j in range(around):
                phi = (j + 0.5) * 2 * math.pi / around
                total += pole_field(pole, (0.0, r * math.cos(phi), r * math.sin(phi)))[0] * area
    return total


@functools.cache
def force_per_strength(position, points=4000):
    """x-component of the loop integral of dl x B per unit current and pole strength,
    dl running the way whose field inside the ring points towards +x."""
    total = 0.0
    step = 2 * math.pi / points
    for k in range(points):
        phi = k * step
        point = (0.0, A * math.cos(phi), A * math.sin(phi))
        dly, dlz = -A * math.sin(phi) * step, A * math.cos(phi) * step
        for pole in poles(position):
            _, by, bz = pole_field(pole, point)
            total += dly * bz - dlz * by
    return total


def inductance():
    wire = math.sqrt(SECTION / math.pi)
    return MU0 * A * (math.log(8 * A / wire) - 1.75)


def resistance(ring):
    return RESISTIVITY[ring] * 2 * math.pi * A / SECTION


def tau(setting):
    return 0.010 if setting["large"] else 0.020


def pole_strength(setting, t):
    """q(t), the strength of each pole."""
    polarity = -1 if setting["reversed"] else 1
    rise = 1 - math.exp(-t / tau(setting)) if setting["on"] else math.exp(-t / tau(setting))
    return polarity * Q_FULL * rise


def ring_currents(setting, until, steps):
    """I at steps + 1 equally spaced instants from 0 to `until`, by RK4 on
    L dI/dt + R I = -dPhi_m/dt; none at all in the slotted ring."""
    if setting["ring"] == "slotted":
        return [0.0] * (steps + 1)
    polarity = -1 if setting["reversed"] else 1
    coupling = flux_per_strength(setting["position"])
    r, l = resistance(setting["ring"]), inductance()

    def slope(t, current):
        rate = polarity * Q_FULL * math.exp(-t / tau(setting)) / tau(setting) * (1 if setting["on"] else -1)
        return (-coupling * rate - r * current) / l

    h = until / steps
    t, current = 0.0, 0.0
    currents = [current]
    for _ in range(steps):
        k1 = slope(t, current)
        k2 = slope(t + h / 2, current + h / 2 * k1)
        k3 = slope(t + h / 2, current + h / 2 * k2)
        k4 = slope(t + h, current + h * k3)
        current += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4)
        t += h
        currents.append(current)
    return currents


def ring_current_at(setting, t):
    """I(t), by as many RK4 steps to t as the whole course takes per tau."""
    steps = max(1, math.ceil(t / tau(setting) * RK4_STEPS_PER_TAU))
    return ring_currents(setting, t, steps)[-1]


def course(setting):
    """The ring current and the force (positive: the ring pushed away) over 0 .. 10 tau,
    with the peak of |I| and the impulse by the trapezoidal rule."""
    steps = 10 * RK4_STEPS_PER_TAU
    h = 10 * tau(setting) / steps
    times = [n * h for n in range(steps + 1)]
    currents = ring_currents(setting, 10 * tau(setting), steps)
    push = force_per_strength(setting["position"])
    forces = [-current * pole_strength(setting, t) * push for t, current in zip(times, currents)]
    peak = max(range(len(currents)), key=lambda n: abs(currents[n]))
    impulse = h * (sum(forces) - (forces[0] + forces[-1]) / 2)
    return {"peak_time_s": times[peak], "peak_current_A": currents[peak], "impulse_Ns": impulse,
            "currents": currents, "forces": forces}


def render_arguments(setting):
    """The renderer's options for a setting of the experiment."""
    args = ["--position", str(setting["position"]), "--ring", setting["ring"]]
    args += ["--switch", "on" if setting["on"] else "off", "--dbdt", "large" if setting["large"] else "small"]
    args += ["--reverse"] if setting["reversed"] else []
    return args


def program_table(render, setting, arguments=None):
    """The renderer's CSV as columns by name, every value a number; the
    setting's own options unless others are given."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "course.csv")
        subprocess.run([render, *(arguments or render_arguments(setting)), "--output", path], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(path, newline="", encoding="utf-8") as handle:
            rows = list(csv.DictReader(handle))
    return {name: [float(row[name]) for row in rows] for name in rows[0]}


def simpson(values, h):
    """Simpson's rule over an even number of intervals."""
    if (len(values) - 1) % 2:
        raise ValueError("Simpson's rule needs an even number of intervals")
    return h / 3 * (values[0] + values[-1] + 4 * sum(values[1:-1:2]) + 2 * sum(values[2:-1:2]))


def program_figures(table):
    """Peak, peak time and impulse as a reader of the CSV works them out."""
    times, currents = table["t_s"], table["ring_current_A"]
    peak = max(range(len(currents)), key=lambda n: abs(currents[n]))
    h = times[-1] / (len(times) - 1)
    return {"peak_time_s": times[peak], "peak_current_A": currents[peak], "impulse_Ns": simpson(table["force_N"], h)}


SETTINGS = [
    {"position": 0, "on": True, "large": True, "reversed": False, "ring": "aluminium"},
    {"position": 25, "on": False, "large": False, "reversed": False, "ring": "copper"},
    {"position": 70, "on": True, "large": False, "reversed": True, "ring": "cold-aluminium"},
    {"position": 100, "on": False, "large": True, "reversed": True, "ring": "aluminium"},
    {"position": 10, "on": False, "large": False, "reversed": False, "ring": "superconducting"},
    {"position": 55, "on": True, "large": True, "reversed": False, "ring": "copper"},
]


def curve_failure(name, program, independent):
    """A curve sample by sample, to 1 % of its largest value; the rows fall on every
    hundredth step of the independent model."""
    stride = (len(independent) - 1) // (len(program) - 1)
    worst = max(abs(value - independent[n * stride]) for n, value in enumerate(program))
    largest = max(abs(value) for value in independent)
    return [f"{name} differs by up to {worst:.4g}, 1 % of its largest value is {0.01 * largest:.4g}"] \
        if worst > 0.01 * largest else []


def check(render, setting):
    """The failures of one setting, as text, and its figures beside the independent ones."""
    expected = course(setting)
    table = program_table(render, setting)
    got = program_figures(table)
    failures = []
    if len(table["t_s"]) != 1001:
        failures.append(f"{len(table['t_s'])} rows instead of 1001")
    share = {name: abs(got[name] - expected[name]) / abs(expected[name]) for name in ("peak_current_A", "impulse_Ns")}
    share["peak_time_s"] = abs(got["peak_time_s"] - expected["peak_time_s"]) / tau(setting)
    for name, limit in (("peak_current_A", 0.01), ("impulse_Ns", 0.01), ("peak_time_s", 0.02)):
        if share[name] > limit:
            failures.append(f"{name}: program {got[name]:.6g}, independent {expected[name]:.6g}")
    failures += curve_failure("ring current", table["ring_current_A"], expected["currents"])
    failures += curve_failure("force", table["force_N"], expected["forces"])
    figures = (f"peak {got['peak_current_A']:.4g} A ({share['peak_current_A']:.2%} off),"
               f" at {got['peak_time_s'] * 1e3:.3g} ms ({share['peak_time_s']:.2%} of tau off),"
               f" impulse {got['impulse_Ns']:.4g} N s ({share['impulse_Ns']:.2%} off)")
    return failures, figures


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = 0
    for setting in SETTINGS:
        failures, figures = check(sys.argv[1], setting)
        print(("FAIL " if failures else "ok   ") + str(setting))
        print("     " + figures)
        for failure in failures:
            print("     " + failure)
        failed += bool(failures)
    print(f"{len(SETTINGS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The experiment in time computed once more, the slow and plain way, and held
against the program's table: the magnet's flux summed over the ring's disc, the
force summed round the ring, the ring's current integrated step by step.

Usage: independent_model.py PATH/TO/induktar-time-course
"""

import math
import subprocess
import sys

MU0_OVER_4PI = 1e-7  # T m/A
MU0 = 4 * math.pi * MU0_OVER_4PI
Q_FULL = 100.0  # A m, each pole at full current
A = 0.05  # m, the ring's radius
SECTION = 7.5e-3 * 3.5e-3  # m^2
RESISTIVITY = {"aluminium": 2.65e-8, "copper": 1.68e-8, "cold-aluminium": 0.22e-8, "superconducting": 0.0}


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


def flux_per_strength(position, radial=240, around=240):
    """Flux through the disc (normal +x) per unit pole strength, by the midpoint rule over the disc."""
    total = 0.0
    for pole in poles(position):
        for i in range(radial):
            r = (i + 0.5) * A / radial
            area = r * (A / radial) * (2 * math.pi / around)
            for j in range(around):
                phi = (j + 0.5) * 2 * math.pi / around
                total += pole_field(pole, (0.0, r * math.cos(phi), r * math.sin(phi)))[0] * area
    return total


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


def circuit(ring):
    resistance = RESISTIVITY[ring] * 2 * math.pi * A / SECTION
    wire = math.sqrt(SECTION / math.pi)
    inductance = MU0 * A * (math.log(8 * A / wire) - 1.75)
    return resistance, inductance


def course(setting):
    """Peak time, peak current and impulse by RK4 on L dI/dt + R I = -dPhi_m/dt."""
    tau = 0.010 if setting["large"] else 0.020
    polarity = -1 if setting["reversed"] else 1
    coupling = flux_per_strength(setting["position"])
    push = force_per_strength(setting["position"])
    resistance, inductance = circuit(setting["ring"])

    def strength(t):
        rise = 1 - math.exp(-t / tau) if setting["on"] else math.exp(-t / tau)
        return polarity * Q_FULL * rise

    def slope(t, current):
        rate = polarity * Q_FULL * math.exp(-t / tau) / tau * (1 if setting["on"] else -1)
        return (-coupling * rate - resistance * current) / inductance

    def force(t, current):
        return -current * strength(t) * push

    steps = 100000
    h = 10 * tau / steps
    t, current = 0.0, 0.0
    times, currents, forces = [t], [current], [force(t, current)]
    for _ in range(steps):
        k1 = slope(t, current)
        k2 = slope(t + h / 2, current + h / 2 * k1)
        k3 = slope(t + h / 2, current + h / 2 * k2)
        k4 = slope(t + h, current + h * k3)
        current += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4)
        t += h
        times.append(t)
        currents.append(current)
        forces.append(force(t, current))
    peak = max(range(len(currents)), key=lambda n: abs(currents[n]))
    impulse = h * (sum(forces) - (forces[0] + forces[-1]) / 2)
    return {"tau": tau, "peak_time_s": times[peak], "peak_current_A": currents[peak], "impulse_Ns": impulse,
            "times": times, "currents": currents}


def program(command, setting, summary):
    args = [command, "--position", str(setting["position"]), "--ring", setting["ring"]]
    args += [] if setting["on"] else ["--off"]
    args += [] if setting["large"] else ["--small"]
    args += ["--reversed"] if setting["reversed"] else []
    args += ["--summary"] if summary else []
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def figures(text):
    return {name: float(value) for name, value in (line.split("=") for line in text.splitlines())}


def table(text):
    lines = text.splitlines()
    return [[float(v) for v in line.split(",")] for line in lines[1:]]


SETTINGS = [
    {"position": 0, "on": True, "large": True, "reversed": False, "ring": "aluminium"},
    {"position": 25, "on": False, "large": False, "reversed": False, "ring": "copper"},
    {"position": 70, "on": True, "large": False, "reversed": True, "ring": "cold-aluminium"},
    {"position": 100, "on": False, "large": True, "reversed": True, "ring": "aluminium"},
    {"position": 10, "on": False, "large": False, "reversed": False, "ring": "superconducting"},
]


def check(command, setting):
    """The failures of one setting, as text."""
    expected = course(setting)
    got = figures(program(command, setting, True))
    failures = []
    for name in ("peak_current_A", "impulse_Ns"):
        if abs(got[name] - expected[name]) > 0.01 * abs(expected[name]):
            failures.append(f"{name}: program {got[name]:.6g}, independent {expected[name]:.6g}")
    if abs(got["peak_time_s"] - expected["peak_time_s"]) > 0.02 * expected["tau"]:
        failures.append(f"peak_time_s: program {got['peak_time_s']:.6g}, independent {expected['peak_time_s']:.6g}")
    # The whole curve of the ring current, sample by sample, to 1 % of its peak.
    rows = table(program(command, setting, False))
    stride = (len(expected["times"]) - 1) // (len(rows) - 1)
    worst = max(abs(row[4] - expected["currents"][n * stride]) for n, row in enumerate(rows))
    if worst > 0.01 * abs(expected["peak_current_A"]):
        failures.append(f"ring current differs by up to {worst:.4g} A")
    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = 0
    for setting in SETTINGS:
        failures = check(sys.argv[1], setting)
        print(("FAIL " if failures else "ok   ") + str(setting))
        for failure in failures:
            print("     " + failure)
        failed += bool(failures)
    print(f"{len(SETTINGS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

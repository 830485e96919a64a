#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Alternating current and the ring hanging free, computed once more from the
physics alone and held against the renderer's table and the figures of
docs/physics.md: the ring's current with the motional EMF and the ring's swing
on its 1 m thread, by plain RK4 in small steps; the magnet's flux through the
displaced ring as a fan of thin triangles (the solid angle by van Oosterom and
Strackee), the force, and the motional EMF, by the loop integral of dl x B.

Usage: moving_ring_model.py PATH/TO/induktar-render
"""

import functools
import math
import sys

import independent_model as base

THREAD = 1.0  # m
GRAVITY = 9.81  # m/s^2
DENSITY = {"aluminium": 2700, "copper": 8960, "cold-aluminium": 2700, "slotted": 2700}
FAN = 720  # triangles of the disc, and points round the loop
NODE = 0.0005  # m between the tabulated displacements


def mass(ring):
    return DENSITY[ring] * 2 * math.pi * base.A * base.SECTION


def triangle_solid_angle(r1, r2, r3):
    """The solid angle of a triangle seen from the origin (van Oosterom and Strackee)."""
    def dot(u, v):
        return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]
    cross = (r2[1] * r3[2] - r2[2] * r3[1], r2[2] * r3[0] - r2[0] * r3[2], r2[0] * r3[1] - r2[1] * r3[0])
    l1, l2, l3 = (math.sqrt(dot(r, r)) for r in (r1, r2, r3))
    return 2 * math.atan2(dot(r1, cross), l1 * l2 * l3 + dot(r1, r2) * l3 + dot(r1, r3) * l2 + dot(r2, r3) * l1)


def fan_flux(position):
    """G: the flux through the disc (normal +x) per unit pole strength. A pole
    of strength +1 at distance d > 0 on the magnet's side sends -Omega/4pi of
    its flux mu0 q through the disc."""
    total = 0.0
    for px, py, sign in base.poles(position):
        centre = (-px, -py, 0.0)
        rim = [(-px, base.A * math.cos(2 * math.pi * k / FAN) - py, base.A * math.sin(2 * math.pi * k / FAN))
               for k in range(FAN)]
        omega = sum(triangle_solid_angle(centre, rim[k], rim[(k + 1) % FAN]) for k in range(FAN))
        total -= sign * base.MU0_OVER_4PI * abs(omega)
    return total


@functools.cache
def node(index):
    """G and the loop integral of dl x B (dG/dx towards the magnet) with the ring
    moved index * NODE away from the magnet: the poles as at position + 1000 x."""
    return fan_flux(displaced(index)), base.force_per_strength(displaced(index), FAN)


def displaced(index):
    return displaced.position + 1000 * NODE * index


def coupling(x):
    """G(x) and dG/dx towards the magnet by cubic Lagrange interpolation between four nodes."""
    k = math.floor(x / NODE)
    u = x / NODE - k
    weights = (-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
               -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6)
    values = [node(k + j) for j in (-1, 0, 1, 2)]
    return (sum(w * v[0] for w, v in zip(weights, values)), sum(w * v[1] for w, v in zip(weights, values)))


def pole_strength(setting):
    """q(t) and dq/dt."""
    polarity = -1 if setting["reversed"] else 1
    if setting["drive"] == "ac":
        w = 2 * math.pi * setting["frequency"]
        return lambda t: (polarity * base.Q_FULL * math.sin(w * t), polarity * base.Q_FULL * w * math.cos(w * t))
    tau = base.tau(setting)
    if setting["on"]:
        return lambda t: (polarity * base.Q_FULL * -math.expm1(-t / tau), polarity * base.Q_FULL * math.exp(-t / tau) / tau)
    return lambda t: (polarity * base.Q_FULL * math.exp(-t / tau), -polarity * base.Q_FULL * math.exp(-t / tau) / tau)


def duration(setting):
    if setting["free"]:
        return 2.0
    return 10 / setting["frequency"] if setting["drive"] == "ac" else 10 * base.tau(setting)


def course(setting, rows):
    """I, x, v and the force pushing away at `rows` + 1 equal instants, by RK4 on
    L I' = -q' G - q (dG/dx away) x' - R I,  m x'' = I q (dG/dx away) - m g x / l."""
    displaced.position = setting["position"]
    node.cache_clear()
    q_of = pole_strength(setting)
    r, l = base.resistance(setting["ring"]), base.inductance()
    m = mass(setting["ring"]) if setting["free"] else None
    held = None if setting["free"] else (base.flux_per_strength(setting["position"]),
                                         base.force_per_strength(setting["position"]))

    def slope(t, state):
        current, x, v = state
        q, rate = q_of(t)
        g, towards = held if held else coupling(x)
        push = -current * q * towards
        dcurrent = (-rate * g + q * towards * v - r * current) / l
        return (dcurrent, v, push / m - GRAVITY * x / THREAD) if m else (dcurrent, 0.0, 0.0)

    coil = 1 / setting["frequency"] if setting["drive"] == "ac" else base.tau(setting)
    longest = min(coil / 800, l / r / 40 if r > 0 else coil)
    per_row = max(1, math.ceil(duration(setting) / rows / longest))
    h = duration(setting) / rows / per_row
    state, t = (0.0, 0.0, 0.0), 0.0
    table = []
    for n in range(rows + 1):
        q = q_of(t)[0]
        g, towards = held if held else coupling(state[1])
        table.append({"t": t, "current": state[0], "x": state[1], "v": state[2], "force": -state[0] * q * towards})
        if n == rows:
            break
        for _ in range(per_row):
            k1 = slope(t, state)
            k2 = slope(t + h / 2, tuple(s + h / 2 * k for s, k in zip(state, k1)))
            k3 = slope(t + h / 2, tuple(s + h / 2 * k for s, k in zip(state, k2)))
            k4 = slope(t + h, tuple(s + h * k for s, k in zip(state, k3)))
            state = tuple(s + h / 6 * (a + 2 * b + 2 * c + d) for s, a, b, c, d in zip(state, k1, k2, k3, k4))
            t += h
        t = duration(setting) * (n + 1) / rows
    return table


def render_arguments(setting):
    args = base.render_arguments(setting)
    if setting["drive"] == "ac":
        args += ["--drive", "ac", "--frequency", str(setting["frequency"])]
    return args + (["--ring-free"] if setting["free"] else [])


def alternating_figures(times, currents, forces, setting):
    """The largest |I|, <F> and the lag of the ring current, counted in the coil's
    sense (against the sign of G q), behind the coil current, over the last period."""
    w = 2 * math.pi * setting["frequency"]
    last = range(len(times) - 101, len(times) - 1)
    sense = 1 if setting["reversed"] else -1  # G < 0 at every position
    a = sum(sense * currents[n] * math.sin(w * times[n]) for n in last)
    b = sum(sense * currents[n] * math.cos(w * times[n]) for n in last)
    return {"amplitude_A": max(abs(currents[n]) for n in last),
            "mean_force_N": sum(forces[n] for n in last) / 100,
            "lag_deg": math.degrees(math.atan2(-b, a)) % 360}


def swing_figures(times, positions):
    """The largest |x|, when, and the top speed by central differences."""
    far = max(range(len(positions)), key=lambda n: abs(positions[n]))
    speed = max(abs(positions[n + 1] - positions[n - 1]) / (times[n + 1] - times[n - 1])
                for n in range(1, len(times) - 1))
    return {"farthest_m": positions[far], "farthest_s": times[far], "top_speed_m_s": speed}


def default(**given):
    setting = {"position": 40, "on": True, "large": True, "reversed": False, "ring": "aluminium",
               "drive": "dc", "frequency": 50, "free": False}
    setting.update(given)
    return setting


# Each setting with the figures of docs/physics.md it must give, as
# (name, value, share it may be off); times as (name, value, seconds).
CASES = [
    (default(drive="ac", ring="aluminium"),
     {"amplitude_A": (85.8, 0.01), "mean_force_N": (20.3e-3, 0.01), "lag_deg": (101, 0.01)}),
    (default(drive="ac", ring="copper", reversed=True),
     {"amplitude_A": (132, 0.01), "mean_force_N": (47.9e-3, 0.01), "lag_deg": (107, 0.01)}),
    (default(drive="ac", ring="cold-aluminium"),
     {"amplitude_A": (407, 0.01), "mean_force_N": (458e-3, 0.01), "lag_deg": (157, 0.01)}),
    (default(drive="ac", ring="superconducting"),
     {"amplitude_A": (442, 0.01), "mean_force_N": (539e-3, 0.01), "lag_deg": (180, 0.01)}),
    (default(drive="ac", frequency=400, ring="copper", position=75), {}),
    (default(free=True, ring="cold-aluminium"),
     {"farthest_m": (0.0389, 0.02), "farthest_s": (0.43, 0.01), "top_speed_m_s": (0.205, 0.01)}),
    (default(free=True, ring="aluminium"), {"farthest_m": (0.0043, 0.02), "top_speed_m_s": (0.0154, 0.01)}),
    (default(free=True, ring="copper"), {"farthest_m": (0.0023, 0.025)}),
    (default(free=True, ring="aluminium", on=False, position=20), {}),
    (default(free=True, drive="ac", ring="aluminium"), {"farthest_m": (0.055, 0.02), "farthest_s": (0.65, 0.02)}),
]


def check(render, setting, figures):
    table = base.program_table(render, setting, render_arguments(setting))
    times = table["t_s"]
    independent = course(setting, len(times) - 1)
    failures = []
    for column, name in (("ring_current_A", "current"), ("force_N", "force")) + \
            ((("ring_position_m", "x"),) if setting["free"] else ()):
        failures += base.curve_failure(column, table[column], [row[name] for row in independent])
    got, expected = {}, {}
    if setting["drive"] == "ac":
        got |= alternating_figures(times, table["ring_current_A"], table["force_N"], setting)
        expected |= alternating_figures(times, [row["current"] for row in independent],
                                        [row["force"] for row in independent], setting)
    if setting["free"]:
        got |= swing_figures(times, table["ring_position_m"])
        expected |= {"farthest_m": max((row["x"] for row in independent), key=abs),
                     "farthest_s": max(independent, key=lambda row: abs(row["x"]))["t"],
                     "top_speed_m_s": max(abs(row["v"]) for row in independent)}
    for name, value in got.items():
        limit = 0.02 if name == "farthest_m" else 0.01
        if name == "farthest_s":
            if abs(value - expected[name]) > 0.01:
                failures.append(f"{name}: program {value:.4g}, independent {expected[name]:.4g}")
        elif abs(value - expected[name]) > limit * abs(expected[name]):
            failures.append(f"{name}: program {value:.5g}, independent {expected[name]:.5g}")
    for name, (printed, within) in figures.items():
        off = abs(got[name] - printed) if name == "farthest_s" else abs(got[name] - printed) / abs(printed)
        if off > within:
            failures.append(f"{name}: program {got[name]:.4g}, the document {printed:.4g}")
    return failures, ", ".join(f"{name} {value:.4g}" for name, value in got.items())


# The Joule heat of the held ring switched on, over its ten time constants, J.
HEAT = {"aluminium": 1.156e-3, "copper": 1.763e-3, "cold-aluminium": 8.413e-3}


def heat_failures(render):
    """The integral of R I^2 dt over the renderer's table, by Simpson's rule, to 1 %
    of the document's figure and of the independent model's."""
    failures = []
    for ring, printed in HEAT.items():
        setting = default(ring=ring)
        table = base.program_table(render, setting)
        h = table["t_s"][-1] / (len(table["t_s"]) - 1)
        r = base.resistance(ring)
        got = base.simpson([r * i * i for i in table["ring_current_A"]], h)
        independent = base.simpson([r * row["current"] ** 2 for row in course(setting, len(table["t_s"]) - 1)], h)
        print(f"     Joule heat of {ring}: {got * 1e3:.4g} mJ, independent {independent * 1e3:.4g} mJ")
        if abs(got - printed) > 0.01 * printed or abs(got - independent) > 0.01 * independent:
            failures.append(f"Joule heat of {ring}: program {got:.4g} J, the document {printed:.4g} J")
    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = 0
    for failure in heat_failures(sys.argv[1]):
        print("FAIL " + failure)
        failed += 1
    for setting, figures in CASES:
        failures, measured = check(sys.argv[1], setting, figures)
        print(("FAIL " if failures else "ok   ") + str(setting))
        print("     " + measured)
        for failure in failures:
            print("     " + failure)
        failed += bool(failures)
    print(f"{len(CASES) + len(HEAT) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

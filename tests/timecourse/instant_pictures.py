#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The field lines at an instant of the experiment, drawn twice: by the
renderer, and by the plain reference tracer with the strengths of ring and
magnet that the independent model of the time course gives for that instant,
set up as docs/physics.md says. The sets of plotted pixels must agree to an
intersection over union of 0.99.

Usage: instant_pictures.py PATH/TO/induktar-render PATH/TO/induktar-plain-run
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib

import independent_model as model

# The still pictures' pole strength stands for full current.
SCALE = 0.05 / model.Q_FULL
LOOPS = 3
# Below these a source counts as switched off, as in the still pictures.
LEAST_RING_FACTOR = 1e-15
LEAST_POLE_STRENGTH = 5e-17
WIDTH, HEIGHT = 780, 640
LEAST_IOU = 0.99


def strengths(setting, t):
    """K, Q and the ring current's sign of the picture at t."""
    sign = -1 if setting["on"] else +1
    if setting["on"] and t == 0:
        # Ring and magnet start from nothing together; the picture is their
        # limit, where K/Q = a |G| / (3 L). Only the ratio bends the lines.
        pole = 0.05
        ring = pole * model.A * abs(model.flux_per_strength(setting["position"])) / (LOOPS * model.inductance())
        return (LEAST_RING_FACTOR if setting["ring"] == "slotted" else ring), pole, sign
    ring = SCALE * model.A * abs(model.ring_current_at(setting, t)) / LOOPS
    pole = SCALE * abs(model.pole_strength(setting, t))
    return max(ring, LEAST_RING_FACTOR), max(pole, LEAST_POLE_STRENGTH), sign


def plain_pixels(plain_run, setting, t, folder):
    """The plotted pixels of the plain tracer's picture with the instant's strengths."""
    ring, pole, sign = strengths(setting, t)
    output = os.path.join(folder, "plain.bin")
    subprocess.run([plain_run, f"start={setting['start']}", "add=1", f"switch={'on' if setting['on'] else 'off'}",
                    "dbdt=large" if setting["large"] else "dbdt=small", "colour=grey", "black=0",
                    f"reverse={int(setting['reversed'])}", f"position={setting['position']}",
                    f"ring_factor={ring!r}", f"pole_strength={pole!r}", f"sign={sign}", f"output={output}"],
                   check=True)
    with open(output, "rb") as handle:
        words = struct.unpack(f"<{WIDTH * HEIGHT}I", handle.read())
    return {(n % WIDTH, n // WIDTH) for n, word in enumerate(words) if word}


def opaque_pixels(png):
    """The pixels of an RGBA PNG, written unfiltered, whose alpha is not zero."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    chunks, offset = {}, 8
    while offset < len(png):
        length, kind = struct.unpack(">I4s", png[offset:offset + 8])
        chunks[kind] = chunks.get(kind, b"") + png[offset + 8:offset + 8 + length]
        offset += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if (width, height, depth, colour) != (WIDTH, HEIGHT, 8, 6):
        raise ValueError(f"a {width} x {height} PNG of depth {depth} and colour type {colour}")
    data = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + 4 * width
    pixels = set()
    for y in range(height):
        row = data[y * stride:(y + 1) * stride]
        if row[0] != 0:
            raise ValueError(f"row {y} is filtered")
        pixels.update((x, y) for x in range(width) if row[4 + 4 * x])
    return pixels


def rendered_pixels(render, setting, t_ms, folder):
    """The plotted pixels of the renderer's lines-only picture at the instant, ring and magnet to scale."""
    output = os.path.join(folder, "rendered.png")
    subprocess.run([render, *model.render_arguments(setting), "--start", setting["start"], "--time", t_ms,
                    "--ring-field", "scale", "--lines-only", "--output", output], check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    with open(output, "rb") as handle:
        return opaque_pixels(handle.read())


# Both start sets, both switchings, both dB/dt, early and late instants, and
# the rings whose strengths differ most: copper, the cold one, and the slotted
# one, which has none.
CASES = [
    ({"start": "magnet", "position": 20, "on": True, "large": True, "reversed": False, "ring": "copper"}, "0"),
    ({"start": "ring", "position": 60, "on": True, "large": False, "reversed": True, "ring": "copper"}, "2.5"),
    ({"start": "ring", "position": 75, "on": False, "large": False, "reversed": False, "ring": "slotted"}, "30"),
    ({"start": "magnet", "position": 85, "on": False, "large": True, "reversed": False, "ring": "cold-aluminium"},
     "12"),
]


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    render, plain_run = sys.argv[1:]
    failed = 0
    for setting, t_ms in CASES:
        with tempfile.TemporaryDirectory() as folder:
            plain = plain_pixels(plain_run, setting, float(t_ms) / 1000, folder)
            rendered = rendered_pixels(render, setting, t_ms, folder)
        union = len(plain | rendered)
        # Two empty pictures would agree on nothing.
        iou = len(plain & rendered) / union if union else 0.0
        good = iou >= LEAST_IOU
        print(f"{'ok  ' if good else 'FAIL'} {setting} at {t_ms} ms: IoU {iou:.5f} of {len(plain)} plain"
              f" and {len(rendered)} rendered pixels")
        failed += not good
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

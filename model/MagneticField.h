// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/FieldParameters.h"

namespace induktar {

// Field value in model units: directions and relative strengths only, the
// physical constants (mu0, the current itself) are left out.
struct FieldVector {
    long double x = 0;
    long double y = 0;
};

inline FieldVector operator+(FieldVector a, FieldVector b)
{
    return {a.x + b.x, a.y + b.y};
}

inline constexpr int LoopSamples = 100;

// Field of one circular loop of radius a centred on the origin in the plane x = 0,
// at (x, y, z), by Biot-Savart with 100 samples of L(t) = (0, a sin t, a cos t):
//   S = (1/a) * sum dL x R / |R|^3,  R = (x, y - a sin t, z - a cos t),
//   Sx += (z cos t + y sin t - a) / |R|^3 dt,   Sy += (-x sin t) / |R|^3 dt,
// times currentSign (+1: current in the direction of increasing t).
FieldVector RingLoopField(long double x, long double y, long double z, long double a, int currentSign);

// The ring: three coaxial loops in the planes x = -0.003, 0, +0.003, each scaled by K F.
FieldVector RingField(long double X, long double Y, const FieldParameters& params);

// The electromagnet: five poles +Q at x = 0.035 - D and five -Q at x = 0.125 - D,
// at y = -0.01 .. +0.01 in steps of 0.005, each contributing +-Q r / |r|^3.
FieldVector MagnetField(long double X, long double Y, const FieldParameters& params);

} // namespace induktar

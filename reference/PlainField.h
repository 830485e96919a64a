// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "reference/PlainParameters.h"

namespace plain {

struct PlainVector {
    long double x = 0;
    long double y = 0;
};

// One loop of radius a in the plane x = 0, sampled 100 times with a sine and a
// cosine computed afresh for every sample.
PlainVector PlainLoopField(long double x, long double y, long double z, long double a, int currentSign);

// The ring's three loops at x = -0.003, 0, +0.003, each times K F.
PlainVector PlainRingField(long double X, long double Y, const PlainParameters& params);

// The ten poles of the electromagnet; each pole's terms rounded to double.
PlainVector PlainMagnetField(long double X, long double Y, const PlainParameters& params);

} // namespace plain

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

namespace plain {

// The numbers of one run, written down once more straight from the table of
// start sets, independently of the program's own derivation.
struct PlainParameters {
    long double K = 0; // ring current factor
    long double Q = 0; // pole strength
    int currentSign = -1;
    double F = 1.0; // dB/dt factor
    int N = 0;      // last start index
    int w = 0;      // ring weight of the grey shading
    int passes = 1;
    long double D = 0; // magnet shift
    int magnetPosition = 0;
};

PlainParameters DerivePlainParameters(const induktar::SceneSettings& settings);

} // namespace plain

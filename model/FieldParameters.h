// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

namespace induktar {

// The numbers of one drawing run, derived afresh from the selections at its start.
struct FieldParameters {
    long double RingCurrentFactor = 0; // K: strength of the induced ring current
    long double PoleStrength = 0;      // Q: strength of each of the ten magnet poles
    int CurrentSign = -1;              // direction of the induced current
    double DbDtFactor = 1.0;           // F: how fast the magnet's field changes
    int LastStartIndex = 0;            // N: start points are numbered 0..N
    int RingWeight = 0;                // w: weight of the ring part in the grey shading
    int PassCount = 1;                 // 1 (along the field) or 2 (both directions)
    long double MagnetShift = 0;       // D = 0.032 - p/1000

    bool operator==(const FieldParameters&) const = default;
};

// The value that stands for a source that is switched off is tiny, never zero,
// because the grey shading divides by K F.
FieldParameters DeriveFieldParameters(const SceneSettings& settings);

long double MagnetShiftFor(int magnetPosition);

} // namespace induktar

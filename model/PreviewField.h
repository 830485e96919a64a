// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/FieldParameters.h"

namespace induktar {

struct PreviewVector {
    double x = 0;
    double y = 0;
};

// The fields of ring and electromagnet as MagneticField.h states them, in
// double instead of extended precision: what a picture that follows the slider
// can afford 25 times a second.
PreviewVector PreviewRingField(double X, double Y, const FieldParameters& params);
PreviewVector PreviewMagnetField(double X, double Y, const FieldParameters& params);

} // namespace induktar

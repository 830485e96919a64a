// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"
#include "model/FieldParameters.h"
#include "model/MagneticField.h"

namespace induktar {

// The plain colour of a run: red for the ring's lines, blue for the
// electromagnet's, and one mid grey for both in the single-colour mode.
Color SelectLineColor(const SceneSettings& settings);

// The colour of one plotted point. In the grey-level mode the shade shows the
// field strength; the ring part is divided by K F so that the shade does not
// depend on the ring current or on dB/dt:
//   white background: g = w 0.02 Bring/(K F) + (1.8 - 0.8 w) Bmag, v = Round(255 - 0.6 |g|), v >= 0
//   black background: g = w 0.02 Bring/(K F) + Bmag,               v = Round(0.6 |g| + 30), v <= 255
Color PointColor(const SceneSettings& settings, const FieldParameters& params, FieldVector ring, FieldVector magnet);

} // namespace induktar

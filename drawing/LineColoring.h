// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"
#include "model/FieldParameters.h"
#include "model/MagneticField.h"

#include <algorithm>

namespace induktar {

// The plain colour of a run: red for the ring's lines, blue for the
// electromagnet's (a lighter blue on the black background), and one mid grey
// for both in the single-colour mode.
Color SelectLineColor(const SceneSettings& settings);

// The plain colour laid over the background with the share `intensity` of
// it, channel by channel: c = b + s (l - b), rounded; s = 1 is the colour itself.
Color FadedLineColor(const SceneSettings& settings, double intensity);

template <ModelReal Real>
Real ShadingStrength(Real magnetWeight, const BasicFieldParameters<Real>& params, BasicFieldVector<Real> ring,
                     BasicFieldVector<Real> magnet)
{
    const Real ringWeight = Real(params.RingWeight) * Constant<Real>(x87::Literal0_02) /
                            (params.RingCurrentFactor * Real(params.DbDtFactor));
    const Real gx = ringWeight * ring.x + magnetWeight * magnet.x;
    const Real gy = ringWeight * ring.y + magnetWeight * magnet.y;
    return Sqrt(gx * gx + gy * gy);
}

// The colour of one plotted point. In the grey-level mode the shade shows the
// field strength; the ring part is divided by K F so that the shade does not
// depend on the ring current or on dB/dt:
//   white background: g = w 0.02 Bring/(K F) + (1.8 - 0.8 w) Bmag, v = Round(255 - 0.6 |g|), v >= 0
//   black background: g = w 0.02 Bring/(K F) + Bmag,               v = Round(0.6 |g| + 30), v <= 255
template <ModelReal Real>
Color PointColor(const SceneSettings& settings, const BasicFieldParameters<Real>& params, BasicFieldVector<Real> ring,
                 BasicFieldVector<Real> magnet)
{
    if (settings.ColorMode != ColorScheme::GreyLevels) {
        return FadedLineColor(settings, params.LineIntensity);
    }
    const Real shadeFactor = Constant<Real>(x87::Literal0_6);
    if (settings.BlackBackground) {
        const Real g = ShadingStrength(Real(1), params, ring, magnet);
        // Clamp before rounding: the same result, and no overflow next to a pole.
        return GreyLevel(static_cast<int>(RoundHalfEven<Real>(std::min(shadeFactor * g + Real(30), Real(255)))));
    }
    const Real magnetWeight =
        Constant<Real>(x87::Literal1_8) - Constant<Real>(x87::Literal0_8) * Real(params.RingWeight);
    const Real g = ShadingStrength(magnetWeight, params, ring, magnet);
    return GreyLevel(static_cast<int>(RoundHalfEven<Real>(std::max(Real(255) - shadeFactor * g, Real(0)))));
}

Color PointColor(const SceneSettings& settings, const FieldParameters& params, FieldVector ring, FieldVector magnet);

} // namespace induktar

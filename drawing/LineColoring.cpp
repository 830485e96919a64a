// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/LineColoring.h"

#include "model/Rounding.h"

#include <algorithm>
#include <cmath>

namespace induktar {

Color SelectLineColor(const SceneSettings& settings)
{
    if (settings.ColorMode == ColorScheme::Single) {
        return MidGrey;
    }
    return settings.StartSet == StartPoints::Ring ? Red : Blue;
}

namespace {

long double ShadingStrength(long double magnetWeight, const FieldParameters& params, FieldVector ring,
                            FieldVector magnet)
{
    const long double ringWeight = params.RingWeight * 0.02L / (params.RingCurrentFactor * params.DbDtFactor);
    const long double gx = ringWeight * ring.x + magnetWeight * magnet.x;
    const long double gy = ringWeight * ring.y + magnetWeight * magnet.y;
    return std::sqrt(gx * gx + gy * gy);
}

} // namespace

Color PointColor(const SceneSettings& settings, const FieldParameters& params, FieldVector ring, FieldVector magnet)
{
    if (settings.ColorMode != ColorScheme::GreyLevels) {
        return SelectLineColor(settings);
    }
    if (settings.BlackBackground) {
        const long double g = ShadingStrength(1.0L, params, ring, magnet);
        // Clamp before rounding: the same result, and no overflow next to a pole.
        return GreyLevel(static_cast<int>(RoundHalfEven(std::min(0.6L * g + 30.0L, 255.0L))));
    }
    const long double g = ShadingStrength(1.8L - 0.8L * params.RingWeight, params, ring, magnet);
    return GreyLevel(static_cast<int>(RoundHalfEven(std::max(255.0L - 0.6L * g, 0.0L))));
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "reference/PlainColor.h"

#include "reference/PlainRounding.h"

#include <cmath>

namespace plain {

namespace {

// Copies the level into all three bytes of 0x00BBGGRR, so red, green and blue are equal; for
// example, level 128 gives 0x808080. The level must lie in 0..255, which both callers ensure by
// clamping one end, since their formulas cannot pass the other end.
PlainColour Grey(long double level)
{
    const auto v = static_cast<PlainColour>(level);
    return v | (v << 8) | (v << 16);
}

// Returns the length of a weighted sum of the two field parts. The ring part is first divided by K
// F, which undoes the factor PlainRingField multiplied in, and then weighted by w / 50. The magnet
// part is weighted by magnetWeight. With w = 0 only the magnet counts.
long double ShadeLength(const PlainParameters& params, PlainVector ring, PlainVector magnet, long double magnetWeight)
{
    const long double ringWeight = params.w * 0.02L;
    const long double kf = params.K * params.F;
    const long double gx = ringWeight * ring.x / kf + magnetWeight * magnet.x;
    const long double gy = ringWeight * ring.y / kf + magnetWeight * magnet.y;
    return std::sqrt(gx * gx + gy * gy);
}

} // namespace

PlainColour PlainLineColour(const induktar::SceneSettings& settings)
{
    // Red for the ring's lines; blue for the magnet's, lighter on black.
    PlainColour colour = settings.StartSet == induktar::StartPoints::Ring ? 0x0000FFu
                         : settings.BlackBackground                       ? 0xFF8040u
                                                                          : 0xFF0000u;
    // The single-colour mode overrides whichever colour the start set chose.
    if (settings.ColorMode == induktar::ColorScheme::Single) {
        colour = 0x808080u;
    }
    return colour;
}

PlainColour PlainPointColour(const induktar::SceneSettings& settings, const PlainParameters& params, PlainVector ring,
                             PlainVector magnet)
{
    // Only the grey mode shades by field strength; the other modes give every point of a run its
    // line colour.
    if (settings.ColorMode != induktar::ColorScheme::GreyLevels) {
        return PlainLineColour(settings);
    }
    if (settings.BlackBackground) {
        // On black the grey rises from 30 with the field and is capped at white; for example, a
        // shade length of 100 gives 0.6 * 100 + 30 = 90.
        long double v = RoundToEven(0.6L * ShadeLength(params, ring, magnet, 1.0L) + 30);
        if (v >= 255) {
            v = 255;
        }
        return Grey(v);
    }
    // On white the grey falls from 255 and is floored at black. The magnet weight is 1.8 - 0.8 w,
    // so 1.8 when the ring does not count (w = 0) and 1 when it does (w = 1).
    long double v = RoundToEven(255 - 0.6L * ShadeLength(params, ring, magnet, 1.8L - 0.8L * params.w));
    if (v <= 0) {
        v = 0;
    }
    return Grey(v);
}

} // namespace plain

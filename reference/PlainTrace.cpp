// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "reference/PlainTrace.h"

#include <cmath>

namespace plain {

TracePoint StartPoint(const induktar::SceneSettings& settings, int lastStartIndex, int j)
{
    if (settings.StartSet == induktar::StartPoints::Ring) {
        // For the ring set, y is spaced evenly from 0 at j = 0 to 0.045 at j = N; for example, N =
        // 14 and j = 7 give 0.0225.
        return {0.0L, 0.045L * j / lastStartIndex};
    }
    // This is the same shift as the parameters' D, so the start points move with the magnet. At j
    // = 18 both branches give x = 0.032 - shift, y = 0.013, and from j = 19 the points climb down
    // in y by 1 mm each.
    const long double shift = 0.032L - settings.MagnetPosition / 1000.0L;
    if (j <= 18) {
        return {0.05L - 0.001L * j - shift, 0.013L};
    }
    return {0.032L - shift, 0.013L - 0.001L * (j - 18)};
}

std::optional<Step> UnitStep(long double bx, long double by)
{
    const long double length = std::sqrt(bx * bx + by * by);
    // The test !(length > 0) also rejects a NaN length, which no comparison would otherwise catch.
    if (!(length > 0) || !std::isfinite(length)) {
        return std::nullopt;
    }
    return Step{static_cast<double>(5e-5L * bx / length), static_cast<double>(5e-5L * by / length)};
}

void Advance(TracePoint& point, Step step, int pass)
{
    // Any pass other than 1 steps against the field.
    if (pass == 1) {
        point.X += step.sx;
        point.Y += step.sy;
    } else {
        point.X -= step.sx;
        point.Y -= step.sy;
    }
}

} // namespace plain

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/RunSetup.h"

#include <cmath>

namespace induktar {

RunSetup SetupFor(const SceneSettings& settings)
{
    return RunSetup{settings, DeriveFieldParameters(settings)};
}

StartPoint StartPointOf(const RunSetup& setup, int startIndex)
{
    using Real = ExtendedReal;
    // Computed in extended precision, as the run places its starts, then converted with
    // ToLongDouble.
    const BasicStartPoint<Real> start =
        StartPointOf<Real>(setup.settings, ParametersIn<Real>(setup.params), startIndex);
    return {ToLongDouble(start.x), ToLongDouble(start.y)};
}

bool StartsOnTheAxis(const RunSetup& setup, int startIndex)
{
    // The tolerance is 1e-12 m. The ring set's first start (y = 0) counts as on the axis, and so
    // does the magnet's last start, which lies a tiny distance off it.
    return std::abs(StartPointOf(setup, startIndex).y) < 1e-12L;
}

} // namespace induktar

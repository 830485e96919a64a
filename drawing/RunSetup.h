// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/ExtendedConstants.h"
#include "model/FieldParameters.h"

namespace induktar {

// Everything a run reads and never changes while it runs.
struct RunSetup {
    SceneSettings settings;
    FieldParameters params;
};

// A still picture's run: the parameters follow from the selections.
RunSetup SetupFor(const SceneSettings& settings);

template <ModelReal Real>
struct BasicStartPoint {
    Real x;
    Real y;
};

using StartPoint = BasicStartPoint<long double>;

// Ring set: N + 1 points on the ring's plane from the axis to 5 mm inside the ring.
// Electromagnet set: 19 points along the lower edge of the body, then 13 up the left face.
template <ModelReal Real>
BasicStartPoint<Real> StartPointOf(const SceneSettings& settings, const BasicFieldParameters<Real>& params,
                                   int startIndex)
{
    const Real millimetre = Constant<Real>(x87::Literal0_001);
    if (settings.StartSet == StartPoints::Ring) {
        return {Real(0), Constant<Real>(x87::Literal0_045) * Real(startIndex) / Real(params.LastStartIndex)};
    }
    const Real shift = params.MagnetShift;
    const Real lowerEdge = Constant<Real>(x87::Literal0_013);
    constexpr int LowerEdgePoints = 19;
    if (startIndex < LowerEdgePoints) {
        return {Constant<Real>(x87::Literal0_05) - millimetre * Real(startIndex) - shift, lowerEdge};
    }
    return {Constant<Real>(x87::Literal0_032) - shift, lowerEdge - millimetre * Real(startIndex - 18)};
}

StartPoint StartPointOf(const RunSetup& setup, int startIndex);

// The line starts on the axis (the magnet's last start point, 8.5e-22 off it
// on x87), where only the run's own arithmetic decides where it leaves.
bool StartsOnTheAxis(const RunSetup& setup, int startIndex);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

#include <optional>

namespace plain {

// The start points and the step of a field line, written once for the two
// plain tracers (the whole-picture run here and the rule-by-rule tracer of the
// core's tests), straight from the rules and independently of the core.
struct TracePoint {
    long double X;
    long double Y;
};

// Ring set: N + 1 points on the ring's plane, from the axis to 5 mm inside the
// ring. Electromagnet set: along the lower edge of the body (j = 0..18), then up
// the left face to the axis (j = 19..31).
TracePoint StartPoint(const induktar::SceneSettings& settings, int lastStartIndex, int j);

struct Step {
    double sx;
    double sy;
};

// 0.05 mm along the unit field direction, rounded to double; none where the
// field vanishes or is not finite, since its direction is undefined there.
std::optional<Step> UnitStep(long double bx, long double by);

// Along the field in pass 1, against it in pass 2.
void Advance(TracePoint& point, Step step, int pass);

} // namespace plain

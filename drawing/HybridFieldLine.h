// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLineStepper.h"
#include "model/GuardedDouble.h"
#include "model/X87Float.h"

#include <cstddef>
#include <vector>

namespace induktar {

// A field line with the x87 unit's pixels on a platform without one, at
// nearly the speed of double. At its first step the line is traced to its end
// in GuardedDouble and the outcomes kept; if no decision came close, the
// steps replay them, else the line is traced in X87Float instead. A line that
// starts on the axis is traced in X87Float from the outset: the field keeps it
// there, and where the field has a null on the axis, rounding noise of order
// 1e-22 decides when it leaves (0.013 - 13 * 0.001 is 8.5e-22 on x87, not 0),
// which no guard can see coming.
class HybridFieldLine {
public:
    HybridFieldLine(const RunSetup& setup, int pass, int startIndex);

    // Takes one step. Returns false once the line has ended.
    bool Step(bool cancelRequested, DrawingSurface& surface);

    LineEnd End() const { return progress_.End(); }
    int StepCount() const { return progress_.StepCount(); }
    Color LineColor() const { return progress_.LineColor(); }
    // Whether the steps are X87Float's (after the first step; from the start for an axis line).
    bool TracedInX87() const { return mode_ == Mode::X87; }

private:
    enum class Mode { Undecided, Replay, X87 };

    StepOutcome NextOutcome(bool cancelRequested);
    // Traces the whole line in GuardedDouble and decides how to go on.
    void Decide();

    FieldLineStepper<GuardedDouble> fast_;
    FieldLineStepper<X87Float> exact_;
    LineProgress progress_;
    Mode mode_ = Mode::Undecided;
    std::vector<StepOutcome> ahead_;
    std::size_t replayed_ = 0;
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLineStepper.h"
#include "drawing/HybridFieldLine.h"

#include <type_traits>

namespace induktar {

// One field line traced in one arithmetic, plotting each point and its mirror about the axis.
template <ModelReal Real, RingFieldFunction<Real> Ring = &RingField<Real>>
class BasicFieldLine {
public:
    BasicFieldLine(const RunSetup& setup, int pass, int startIndex)
        : stepper_(setup.settings, ParametersIn<Real>(setup.params), pass, startIndex),
          progress_(FadedLineColor(setup.settings, setup.params.LineIntensity))
    {
    }

    // Takes one step. Returns false once the line has ended.
    bool Step(bool cancelRequested, DrawingSurface& surface)
    {
        return !progress_.Ended() && progress_.Apply(stepper_.Next(), cancelRequested, surface);
    }

    LineEnd End() const { return progress_.End(); }
    int StepCount() const { return progress_.StepCount(); }
    Color LineColor() const { return progress_.LineColor(); }

private:
    FieldLineStepper<Real, Ring> stepper_;
    LineProgress progress_;
};

// The line of this platform's runs: the desktop's pixels on every platform.
using FieldLine = std::conditional_t<LongDoubleIsX87, BasicFieldLine<long double>, HybridFieldLine>;

} // namespace induktar

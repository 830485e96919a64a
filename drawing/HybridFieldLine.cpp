// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/HybridFieldLine.h"

#include <cmath>

namespace induktar {

namespace {

// Metres; a pixel is 2.5e-4.
constexpr double AxisTolerance = 1e-12;

// Swallows the pixels, so Decide can run a line's course through a LineProgress without drawing.
class NoSurface final : public DrawingSurface {
public:
    void SetPixel(int, int, Color) override {}
};

} // namespace

HybridFieldLine::HybridFieldLine(const RunSetup& setup, int pass, int startIndex)
    : fast_(setup.settings, ParametersIn<GuardedDouble>(setup.params), pass, startIndex),
      exact_(setup.settings, ParametersIn<X87Float>(setup.params), pass, startIndex),
      progress_(FadedLineColor(setup.settings, setup.params.LineIntensity))
{
    const BasicStartPoint<X87Float> start =
        StartPointOf<X87Float>(setup.settings, ParametersIn<X87Float>(setup.params), startIndex);
    // Only the start's y is tested. Any start within 1e-12 m of the axis, far below a pixel,
    // counts as on it.
    if (std::fabs(ToDouble(start.y)) < AxisTolerance) {
        mode_ = Mode::X87;
    }
}

bool HybridFieldLine::Step(bool cancelRequested, DrawingSurface& surface)
{
    return !progress_.Ended() && progress_.Apply(NextOutcome(cancelRequested), cancelRequested, surface);
}

StepOutcome HybridFieldLine::NextOutcome(bool cancelRequested)
{
    // The fast stepper takes this one step with the flag cleared. With no close call, its outcome
    // serves directly. Otherwise exact_, not yet advanced, takes the same first step in X87Float.
    if (mode_ == Mode::Undecided && cancelRequested) {
        // The line ends after this step, so one step decides.
        GuardedDouble::CloseCall() = false;
        const StepOutcome step = fast_.Next();
        mode_ = GuardedDouble::CloseCall() ? Mode::X87 : Mode::Replay;
        if (mode_ == Mode::Replay) {
            return step;
        }
    }
    if (mode_ == Mode::Undecided) {
        Decide();
    }
    if (mode_ == Mode::Replay) {
        // Decide kept the outcomes up to the one at which a fresh LineProgress ended, and they are
        // read back in order.
        return ahead_[replayed_++];
    }
    // exact_ is only advanced from here, so in X87 mode the line starts again from its own start
    // point.
    return exact_.Next();
}

void HybridFieldLine::Decide()
{
    // A separate progress with the line's colour judges where the look-ahead ends, leaving
    // progress_'s count and end untouched.
    LineProgress course(progress_.LineColor());
    NoSurface nowhere;
    // The flag is cleared first so that only this line's GuardedDouble operations can set it.
    GuardedDouble::CloseCall() = false;
    // The do-while stores at least one outcome, so a line whose first outcome ends it still has
    // one to replay.
    do {
        ahead_.push_back(fast_.Next());
    } while (course.Apply(ahead_.back(), false, nowhere));
    mode_ = GuardedDouble::CloseCall() ? Mode::X87 : Mode::Replay;
}

} // namespace induktar

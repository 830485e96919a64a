// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/LineProgress.h"

namespace induktar {

namespace {

// Sets the pixel and its mirror row AreaHeight − py, so each point shows on both sides of the
// axis; a column outside the area sets neither. The two rows are tested apart: for py = 0 row 0 is
// set and its mirror AreaHeight is off the area, and for py = AreaHeight only the mirror, row 0,
// is set.
void Plot(DrawingSurface& surface, Pixel pixel, Color color)
{
    if (pixel.px < 0 || pixel.px >= AreaWidth) {
        return;
    }
    const int mirrorRow = AreaHeight - pixel.py;
    if (pixel.py >= 0 && pixel.py < AreaHeight) {
        surface.SetPixel(pixel.px, pixel.py, color);
    }
    // A point on the mirror row itself is set once, not twice, so a recording holds it only once.
    if (mirrorRow != pixel.py && mirrorRow >= 0 && mirrorRow < AreaHeight) {
        surface.SetPixel(pixel.px, mirrorRow, color);
    }
}

} // namespace

bool LineProgress::Apply(const StepOutcome& step, bool cancelRequested, DrawingSurface& surface)
{
    // Raising the count before this step is counted makes the step limit fire in EndAfterStep on
    // this very step, unless an earlier rule ends the line first.
    if (cancelRequested) {
        stepCount_ = CancelledStepCount;
    }
    // No step was taken: nothing is plotted, nothing is told to the surface, and the count is not
    // raised.
    if (step.fieldUndefined) {
        end_ = LineEnd::FieldUndefined;
        return false;
    }
    // A step into the body plots nothing and keeps the previous colour, which is the colour
    // StepTraced then reports for it.
    if (!step.inside) {
        lineColor_ = step.color;
        Plot(surface, step.pixel, lineColor_);
    }
    surface.StepTraced({step.x, step.y, step.pixel, lineColor_, !step.inside, firstStep_});
    firstStep_ = false;
    ++stepCount_;
    end_ = EndAfterStep(step, cancelRequested);
    return end_ == LineEnd::Running;
}

LineEnd LineProgress::EndAfterStep(const StepOutcome& step, bool cancelled) const
{
    // The order of the tests decides the label: ring plane, then leaving the area, then entering
    // the body, then the step limit.
    if (step.crossedRingPlane) {
        return LineEnd::RingPlane;
    }
    const Pixel pixel = step.pixel;
    if (pixel.py < 1 || pixel.py > AreaHeight || pixel.px < 1 || pixel.px > AreaWidth) {
        return LineEnd::LeftArea;
    }
    if (step.inside) {
        return LineEnd::EnteredMagnet;
    }
    // stepCount_ already counts this step, so the line ends on its 5601st step; after a cancel the
    // count is 20001, and the label is Cancelled.
    if (stepCount_ >= MaxStepsPerLine) {
        return cancelled ? LineEnd::Cancelled : LineEnd::StepLimit;
    }
    return LineEnd::Running;
}

} // namespace induktar

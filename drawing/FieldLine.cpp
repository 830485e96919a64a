// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/FieldLine.h"

#include "drawing/LineColoring.h"
#include "model/MagneticField.h"

#include <cmath>

namespace induktar {

// Ring set: the points lie on x = 0 at y = 0.045 * i / LastStartIndex, so the last index reaches y
// = 0.045. Otherwise indices 0 to 18 run in 1 mm steps along the row y = 0.013, from x = 0.05 to
// 0.032. From index 19 they run down the column x = 0.032 in 1 mm steps: index 19 gives y = 0.012.
// Both sets are moved left by MagnetShift.
StartPoint StartPointOf(const RunSetup& setup, int startIndex)
{
    const long double shift = setup.params.MagnetShift;
    if (setup.settings.StartSet == StartPoints::Ring) {
        return {0.0L, 0.045L * startIndex / setup.params.LastStartIndex};
    }
    constexpr int LowerEdgePoints = 19;
    if (startIndex < LowerEdgePoints) {
        return {0.05L - 0.001L * startIndex - shift, 0.013L};
    }
    return {0.032L - shift, 0.013L - 0.001L * (startIndex - 18)};
}

// Pass 1 follows the field and any other pass runs against it. Until the first plotted step, the
// line carries the colour of the settings.
FieldLine::FieldLine(const RunSetup& setup, int pass, int startIndex)
    : setup_(&setup), direction_(pass == 1 ? 1 : -1), lineColor_(SelectLineColor(setup.settings))
{
    const StartPoint start = StartPointOf(setup, startIndex);
    x_ = start.x;
    y_ = start.y;
}

bool FieldLine::Step(bool cancelRequested, DrawingSurface& surface)
{
    // An ended line returns false at once, without touching the surface or its count.
    if (end_ != LineEnd::Running) {
        return false;
    }
    if (cancelRequested) {
        // The step-limit test in EndAfterStep sees this count after the increment below. A line
        // ended by that test then reports Cancelled instead of StepLimit.
        stepCount_ = CancelledStepCount;
    }
    const FieldVector ring = RingField(x_, y_, setup_->params);
    const FieldVector magnet = MagnetField(x_, y_, setup_->params);
    const FieldVector field = ring + magnet;
    const long double strength = std::sqrt(field.x * field.x + field.y * field.y);
    // The negated comparison also catches NaN, and isfinite catches infinity. At a null or a
    // singularity of the field the line ends where it stands, with nothing plotted.
    if (!(strength > 0.0L) || !std::isfinite(strength)) {
        end_ = LineEnd::FieldUndefined;
        return false;
    }

    // Fixed step of 0.05 mm along the unit field direction, rounded to double.
    const auto sx = static_cast<double>(StepLength * field.x / strength);
    const auto sy = static_cast<double>(StepLength * field.y / strength);
    // The point before the step is kept for the ring-plane test, which compares signs before and
    // after.
    const auto prevX = static_cast<double>(x_);
    x_ += direction_ * sx;
    y_ += direction_ * sy;

    const Pixel pixel = PixelOf(x_, y_);
    // Pixel and magnet test use the new point. A step into the magnet is neither plotted nor
    // recoloured.
    const bool inside = InsideMagnet(pixel.px, pixel.py, setup_->settings.MagnetPosition);
    if (!inside) {
        // The colour belongs to the field at the point before the step.
        lineColor_ = PointColor(setup_->settings, setup_->params, ring, magnet);
        Plot(surface, pixel, lineColor_);
    }
    // An inside step reports the last colour a plotted step set, or the initial colour if none
    // did.
    surface.StepTraced({static_cast<double>(x_), static_cast<double>(y_), pixel, lineColor_, !inside, firstStep_});
    firstStep_ = false;
    ++stepCount_;

    // The end is judged after the step's pixel is drawn, so the last point of a line that leaves
    // the area or meets the ring plane is still plotted.
    end_ = EndAfterStep(pixel, inside, CrossedRingPlane(prevX), cancelRequested);
    return end_ == LineEnd::Running;
}

void FieldLine::Plot(DrawingSurface& surface, Pixel pixel, Color color) const
{
    if (pixel.px < 0 || pixel.px >= AreaWidth) {
        return;
    }
    // For example, with a height of 640, row 100 mirrors to 540. Row 320 mirrors onto itself and
    // is set once.
    const int mirrorRow = AreaHeight - pixel.py;
    if (pixel.py >= 0 && pixel.py < AreaHeight) {
        surface.SetPixel(pixel.px, pixel.py, color);
    }
    if (mirrorRow != pixel.py && mirrorRow >= 0 && mirrorRow < AreaHeight) {
        surface.SetPixel(pixel.px, mirrorRow, color);
    }
}

// Ring set only: switching on, a line that comes back through the ring's plane
// from left to right ends there; switching off, one that crosses from right to left.
bool FieldLine::CrossedRingPlane(double prevX) const
{
    if (setup_->settings.StartSet != StartPoints::Ring) {
        return false;
    }
    if (setup_->settings.SwitchOn) {
        // Both comparisons are strict. A step that lands exactly on x = 0, and the step after it
        // from 0, count as no crossing.
        return prevX < 0 && x_ > 0;
    }
    return prevX > 0 && x_ < 0;
}

LineEnd FieldLine::EndAfterStep(Pixel pixel, bool inside, bool crossedRingPlane, bool cancelled) const
{
    // The tests run in order, so a step that both crosses the ring plane and leaves the area
    // reports RingPlane. The step limit is checked last.
    if (crossedRingPlane) {
        return LineEnd::RingPlane;
    }
    if (pixel.py < 1 || pixel.py > AreaHeight || pixel.px < 1 || pixel.px > AreaWidth) {
        return LineEnd::LeftArea;
    }
    if (inside) {
        return LineEnd::EnteredMagnet;
    }
    if (stepCount_ >= MaxStepsPerLine) {
        return cancelled ? LineEnd::Cancelled : LineEnd::StepLimit;
    }
    return LineEnd::Running;
}

} // namespace induktar

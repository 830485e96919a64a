// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "ReferenceTracer.h"

#include "drawing/LineColoring.h"
#include "model/MagneticField.h"
#include "model/SceneGeometry.h"
#include "reference/PlainTrace.h"

#include <optional>

namespace induktar::test {

bool LineEndings::Allow(LineEnd end) const
{
    // Each end condition maps to its own flag, and any other value is never allowed.
    switch (end) {
    case LineEnd::LeftArea:
        return leftArea;
    case LineEnd::EnteredMagnet:
        return enteredMagnet;
    case LineEnd::StepLimit:
        return stepLimit;
    case LineEnd::RingPlane:
        return ringPlane;
    default:
        return false;
    }
}

std::vector<PlottedPoint> ReferenceLine::PointsOfStep(int step) const
{
    // Steps are 1-based, and step n's points lie between the recorded sizes after steps n-1 and n;
    // for example, step 1 covers [0, pointsAfterStep[0]). The step must lie in 1..steps.
    const std::size_t from = step > 1 ? pointsAfterStep[static_cast<std::size_t>(step - 2)] : 0;
    const std::size_t to = pointsAfterStep[static_cast<std::size_t>(step - 1)];
    return {points.begin() + static_cast<std::ptrdiff_t>(from), points.begin() + static_cast<std::ptrdiff_t>(to)};
}

namespace {

// The canvas drops whatever lies outside it.
void SetCanvasPixel(ReferenceLine& line, int px, int py, Color color)
{
    const PlottedPoint point{px, py, color};
    if (InsideArea(point)) {
        line.points.push_back(point);
    }
}

} // namespace

ReferenceLine TraceReferenceLine(const SceneSettings& settings, int lastStartIndex, int pass, int startIndex,
                                 int maxSteps)
{
    const FieldParameters params = DeriveFieldParameters(settings);
    const bool ringSet = settings.StartSet == StartPoints::Ring;
    plain::TracePoint at = plain::StartPoint(settings, lastStartIndex, startIndex);
    ReferenceLine line;

    while (line.steps < maxSteps) {
        const FieldVector ring = RingField(at.X, at.Y, params);
        const FieldVector magnet = MagnetField(at.X, at.Y, params);
        // When UnitStep gives no step, the loop ends with no step counted and every ending flag
        // left as it was.
        const std::optional<plain::Step> step = plain::UnitStep(ring.x + magnet.x, ring.y + magnet.y);
        if (!step) {
            break;
        }
        // X is kept from before Advance so that a sign change across the step can be seen below.
        const auto prevX = static_cast<double>(at.X);
        plain::Advance(at, *step, pass);

        const Pixel pixel = PixelOf(at.X, at.Y);
        const bool inside = InsideMagnet(pixel.px, pixel.py, settings.MagnetPosition);
        if (!inside) {
            // The colour uses the field at the point before the step, while the pixel is that of
            // the point after it.
            const Color color = PointColor(settings, params, ring, magnet);
            SetCanvasPixel(line, pixel.px, pixel.py, color);
            // The mirror image is the row AreaHeight - py, and a pixel on the middle row is its
            // own mirror, so it is recorded once.
            if (AreaHeight - pixel.py != pixel.py) {
                SetCanvasPixel(line, pixel.px, AreaHeight - pixel.py, color);
            }
        }
        ++line.steps;
        // The size is pushed even when nothing reached the canvas, so that PointsOfStep stays
        // aligned with the step count.
        line.pointsAfterStep.push_back(line.points.size());

        bool crossingEnds = false;
        // Only a strict sign change counts, so landing on or leaving X == 0 is no crossing. Every
        // crossing is recorded, but one ends the line only when its direction matches SwitchOn.
        if (ringSet && ((prevX < 0 && at.X > 0) || (prevX > 0 && at.X < 0))) {
            const bool leftToRight = prevX < 0;
            crossingEnds = settings.SwitchOn == leftToRight;
            line.crossings.push_back({leftToRight, crossingEnds});
        }

        LineEndings& e = line.endings;
        // All four flags are rewritten each step, so after the loop they describe the last step
        // alone.
        e.ringPlane = crossingEnds;
        // This range, rows 1..640 and columns 1..780, is separate from the canvas clipping in
        // InsideArea.
        e.leftArea = !(1 <= pixel.py && pixel.py <= 640 && 1 <= pixel.px && pixel.px <= 780);
        e.enteredMagnet = inside;
        e.stepLimit = line.steps > 5600;
        if (e.Any()) {
            break;
        }
    }
    return line;
}

// Lines are traced independently, with passes in the outer loop and start indices
// 0..lastStartIndex inclusive, each using the default step bound.
std::vector<ReferenceLine> TraceReferenceRun(const SceneSettings& settings, int lastStartIndex, int passCount)
{
    std::vector<ReferenceLine> lines;
    for (int pass = 1; pass <= passCount; ++pass) {
        for (int j = 0; j <= lastStartIndex; ++j) {
            lines.push_back(TraceReferenceLine(settings, lastStartIndex, pass, j));
        }
    }
    return lines;
}

std::vector<PlottedPoint> Concatenated(const std::vector<ReferenceLine>& lines)
{
    std::vector<PlottedPoint> all;
    for (const ReferenceLine& line : lines) {
        all.insert(all.end(), line.points.begin(), line.points.end());
    }
    return all;
}

long TotalSteps(const std::vector<ReferenceLine>& lines)
{
    long total = 0;
    for (const ReferenceLine& line : lines) {
        total += line.steps;
    }
    return total;
}

} // namespace induktar::test

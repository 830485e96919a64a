// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/PreviewRun.h"

#include "model/RingFieldClosedForm.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

using PreviewLine = BasicFieldLine<double, &RingFieldClosedForm>;

// Farthest a line from the axis may stray in double and still be the run's:
// a millionth of a pixel.
constexpr double AxisLineStray = 1e-12; // m

} // namespace

LineResult TracePreviewLine(const RunSetup& setup, int pass, int startIndex, DrawingSurface& surface,
                            const std::atomic<bool>* abandon)
{
    if (!StartsOnTheAxis(setup, startIndex)) {
        return TraceLineOf<PreviewLine>(setup, pass, startIndex, surface, abandon);
    }
    // On the axis the field's sideways part is the rounding error of a sum
    // that cancels, and the line's distance from the axis grows from that
    // error wherever the field lets it, fastest near a null: there the error
    // decides where the line leaves, so only the run's own arithmetic draws
    // it. Double's error is a thousand times the run's; where even a line
    // started with it keeps within a millionth of a pixel of the axis to its
    // end (about 1e-17 m on the way where it stays, against some centimetres
    // where it leaves), the run's line keeps to the axis too, on the same
    // pixels, and costs many times as much where its arithmetic is emulated.
    RecordingSurface line;
    const LineResult result = TraceLineOf<PreviewLine>(setup, pass, startIndex, line, abandon);
    const bool keptToTheAxis = std::all_of(line.steps.begin(), line.steps.end(),
                                           [](const TracedStep& step) { return std::abs(step.y) < AxisLineStray; });
    if (!keptToTheAxis) {
        return TraceExactLine(setup, pass, startIndex, surface, abandon);
    }
    line.PaintOnto(surface);
    return result;
}

RunSummary DrawPreview(const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon)
{
    return DrawRunWith(TracePreviewLine, settings, surface, threads, abandon);
}

RunSummary DrawPreview(const RunSetup& setup, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon)
{
    return DrawRunWith(TracePreviewLine, setup, surface, threads, abandon);
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/PreviewRun.h"

#include <cmath>

namespace induktar {

LineResult TracePreviewLine(const RunSetup& setup, int pass, int startIndex, DrawingSurface& surface,
                            const std::atomic<bool>* abandon)
{
    // On the axis the field's sideways part is the rounding error of a sum
    // that cancels; where the line stalls at a null, that error decides
    // where it leaves the axis, so only the run's own arithmetic draws it.
    if (std::abs(StartPointOf(setup, startIndex).y) < 1e-12L) {
        return TraceExactLine(setup, pass, startIndex, surface, abandon);
    }
    return TraceLineOf<BasicFieldLine<double>>(setup, pass, startIndex, surface, abandon);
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

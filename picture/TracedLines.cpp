// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/TracedLines.h"

namespace induktar {

PicturePoint PicturePointOf(double x, double y)
{
    return {PixelsPerMetre * x + OriginColumn, PixelsPerMetre * y + AxisRow};
}

PicturePoint Mirrored(PicturePoint point)
{
    return {point.x, AreaHeight - point.y};
}

void TracedLines::StepTraced(const TracedStep& step)
{
    if (step.firstStep) {
        continues_ = false;
    }
    if (!step.plotted) {
        continues_ = false;
        return;
    }
    const PicturePoint point = PicturePointOf(step.x, step.y);
    if (!continues_) {
        EndPolyline();
        lines_.push_back({step.color, {point}});
    } else if (lines_.back().color != step.color) {
        const PicturePoint joint = lines_.back().points.back();
        EndPolyline();
        lines_.push_back({step.color, {joint, point}});
    } else {
        lines_.back().points.push_back(point);
    }
    continues_ = true;
}

// A run keeps thousands of short polylines; each grown by doubling would hold
// a third more room than its points on average.
void TracedLines::EndPolyline()
{
    if (!lines_.empty()) {
        lines_.back().points.shrink_to_fit();
    }
}

void TracedLines::Clear()
{
    lines_.clear();
    continues_ = false;
}

} // namespace induktar

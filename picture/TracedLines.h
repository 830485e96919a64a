// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"

#include <vector>

namespace induktar {

// A point in picture units: 4000 per metre, origin at column 250, row 320,
// unrounded. The point that rounds to pixel (px, py) lies in the square of
// that pixel, which spans [px - 0.5, px + 0.5] in these units.
struct PicturePoint {
    double x;
    double y;
    bool operator==(const PicturePoint&) const = default;
};

PicturePoint PicturePointOf(double x, double y);

// Every point of the mirror image: y becomes 640 - y.
PicturePoint Mirrored(PicturePoint point);

// A run of traced points of one colour.
struct Polyline {
    Color color;
    std::vector<PicturePoint> points;
};

// Collects a run's field lines as polylines through the traced points, for
// pictures that stay sharp at any size. A polyline ends where its line ends,
// where a step plots nothing, and where the colour changes; the next one of
// the same line starts at the last point of the one before, so the line stays
// unbroken. The mirror images are left to whoever draws the polylines.
class TracedLines final : public DrawingSurface {
public:
    void SetPixel(int /*px*/, int /*py*/, Color /*color*/) override {}
    void StepTraced(const TracedStep& step) override;

    const std::vector<Polyline>& Lines() const { return lines_; }
    bool Empty() const { return lines_.empty(); }
    void Clear();

private:
    void EndPolyline();

    std::vector<Polyline> lines_;
    bool continues_ = false; // the last step was plotted and belongs to the current line
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"

#include <vector>

namespace induktar {

struct PlottedPoint {
    int px;
    int py;
    Color color;
    bool operator==(const PlottedPoint&) const = default;
};

// Keeps every point a tracer sets, in order, so that lines traced apart (on
// other threads, or ahead of the screen) can be painted later in the order a
// sequential run would have painted them.
class RecordingSurface final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color color) override { points.push_back({px, py, color}); }

    void PaintOnto(DrawingSurface& surface) const
    {
        for (const PlottedPoint& p : points) {
            surface.SetPixel(p.px, p.py, p.color);
        }
    }

    std::vector<PlottedPoint> points;
};

} // namespace induktar

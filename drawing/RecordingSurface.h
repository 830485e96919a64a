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

// Keeps every point a tracer sets and every step it takes, in order, so that
// lines traced apart (on other threads, or ahead of the screen) can be painted
// later in the order a sequential run would have painted them. Pixels and steps
// are kept apart: a replay gives the pixels first, then the steps.
class RecordingSurface final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color color) override { points.push_back({px, py, color}); }
    void StepTraced(const TracedStep& step) override { steps.push_back(step); }

    void PaintOnto(DrawingSurface& surface) const
    {
        for (const PlottedPoint& p : points) {
            surface.SetPixel(p.px, p.py, p.color);
        }
        for (const TracedStep& step : steps) {
            surface.StepTraced(step);
        }
    }

    std::vector<PlottedPoint> points;
    std::vector<TracedStep> steps;
};

} // namespace induktar

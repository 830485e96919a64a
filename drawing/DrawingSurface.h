// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"
#include "model/SceneGeometry.h"

namespace induktar {

// One step of a field line as the tracer took it: the point after the step in
// model metres, the pixel it falls on and its colour. Surfaces that draw finer
// than the drawing area's pixels (vector pictures, larger scales) use these.
struct TracedStep {
    double x;
    double y;
    Pixel pixel;
    Color color;
    bool plotted;   // false where the step plots nothing: inside the magnet's body
    bool firstStep; // the first step of a new line
};

// Where a drawing run sets its pixels. The tracer clips to the 780 x 640 area
// before it calls SetPixel, so a surface only ever sees columns 0..779, rows 0..639.
class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = default;
    DrawingSurface& operator=(const DrawingSurface&) = default;
    virtual ~DrawingSurface() = default;

    virtual void SetPixel(int px, int py, Color color) = 0;
    // Told of every step, plotted or not and unclipped, after its pixels are set.
    virtual void StepTraced(const TracedStep& /*step*/) {}
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"

namespace induktar {

// Where a drawing run sets its pixels. The tracer clips to the 780 x 640 area
// before it calls SetPixel, so a surface only ever sees columns 0..779, rows 0..639.
class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = default;
    DrawingSurface& operator=(const DrawingSurface&) = default;
    virtual ~DrawingSurface() = default;

    virtual void SetPixel(int px, int py, Color color) = 0;
};

} // namespace induktar

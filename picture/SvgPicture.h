// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"
#include "picture/TracedLines.h"

#include <string>
#include <vector>

namespace induktar {

// A picture of the drawing area as a standalone SVG 1.1 document of 780 x 640
// user units: the scene's shapes (none for the lines alone), then every
// polyline and its mirror image, one user unit wide, so that a rendering at
// one pixel per unit covers the pixels the run plotted, and last the shapes
// that lie over the lines (a frame).
std::string SvgPicture(const Shapes& scene, const std::vector<Polyline>& lines, const Shapes& over = {});

// Shapes alone, such as the graphs of the experiment in time, as a standalone
// SVG 1.1 document of width x height user units.
std::string SvgShapes(const Shapes& shapes, int width, int height);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"
#include "picture/TimeCourseGraphs.h"

#include <string>

namespace induktar {

// The graphs as a file, the clipboard or a print hold them: with a caption
// beneath that says what they show (ExportCaption), on up to two lines.
inline constexpr int CaptionBandHeight = 44;
inline constexpr int CaptionedGraphsWidth = GraphsWidth;
inline constexpr int CaptionedGraphsHeight = GraphsHeight + CaptionBandHeight;
inline constexpr int CaptionTextSize = 14;

Shapes CaptionedGraphs(const Shapes& graphs, const std::string& caption);

// A white band `width` wide and CaptionBandHeight high from `top` down with
// the caption in it: beneath the graphs, or beneath the drawing area where a
// print shows the instant of the experiment in time.
Shapes CaptionBand(double top, double width, const std::string& caption);

} // namespace induktar

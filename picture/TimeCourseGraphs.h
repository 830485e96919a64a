// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"
#include "picture/SceneShapes.h"
#include "texts/Translation.h"

#include <optional>

namespace induktar {

// The graphs of the experiment in time, in picture units (x to the right, y
// downwards), for a companion window beside the drawing area.
inline constexpr int GraphsWidth = 640;
inline constexpr int GraphsHeight = 560;
// The graphs saved or copied as a raster picture have this many pixels a unit,
// for a worksheet.
inline constexpr int GraphsPictureScale = 2;

// Four graphs stacked over one time axis from 0 to 10 tau: the coil current
// i, the fluxes Phi_m and Phi, the ring current I and the force F, each with
// its zero line and ticks labelled in its unit, and a cursor at `cursorTime`
// with the values there written at the right of each title.
// `shown`: the length of the part of the course drawn, in s (CourseRange);
// none for the whole course.
Shapes TimeCourseGraphs(const TimeCourse& course, double cursorTime, const Translation& translation,
                        std::optional<double> shown = std::nullopt);

// The same in two layers, for a view that moves the cursor often: the graphs
// alone, and the cursor with its values, to lie over them.
Shapes TimeCourseGraphs(const TimeCourse& course, const Translation& translation,
                        std::optional<double> shown = std::nullopt);
Shapes TimeCourseCursor(const TimeCourse& course, double cursorTime, const Translation& translation,
                        std::optional<double> shown = std::nullopt);

} // namespace induktar

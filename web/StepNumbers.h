// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"

#include <span>
#include <vector>

namespace induktar::web {

// Traced steps as the page carries them from the worker to the main thread
// for the SVG picture, four numbers a step at full precision, so that the
// picture stays the one the worker's lines give: x, y, the colour, the flags
// (1 plotted, 2 first step). The pixel stays behind: the SVG does not need it.
constexpr int NumbersPerStep = 4;

void AppendStep(std::vector<double>& numbers, const TracedStep& step);

// Feeds each step of `numbers` to `surface`, in order.
void TraceSteps(std::span<const double> numbers, DrawingSurface& surface);

} // namespace induktar::web

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/StepNumbers.h"

#include <cstddef>

namespace induktar::web {

namespace {

// Flag bits of a step's fourth number: a plotted first step gives 1 | 2 = 3.
constexpr int Plotted = 1;
constexpr int FirstStep = 2;

} // namespace

void AppendStep(std::vector<double>& numbers, const TracedStep& step)
{
    numbers.push_back(step.x);
    numbers.push_back(step.y);
    numbers.push_back(static_cast<double>(step.color));
    // The order x, y, colour, flags must match the offsets TraceSteps reads.
    numbers.push_back((step.plotted ? Plotted : 0) | (step.firstStep ? FirstStep : 0));
}

void TraceSteps(std::span<const double> numbers, DrawingSurface& surface)
{
    // The bound stops at the last whole group of four, so a trailing partial group is ignored; the
    // pixel is not carried and stays empty.
    for (std::size_t i = 0; i + NumbersPerStep <= numbers.size(); i += NumbersPerStep) {
        const int flags = static_cast<int>(numbers[i + 3]);
        surface.StepTraced({.x = numbers[i],
                            .y = numbers[i + 1],
                            .pixel = {},
                            .color = static_cast<Color>(numbers[i + 2]),
                            .plotted = (flags & Plotted) != 0,
                            .firstStep = (flags & FirstStep) != 0});
    }
}

} // namespace induktar::web

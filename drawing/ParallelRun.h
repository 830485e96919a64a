// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLine.h"

#include <vector>

namespace induktar {

struct RunSummary {
    long lines = 0;
    long steps = 0;
    std::vector<LineEnd> ends; // one per line, in the order of a sequential run
};

// A whole run at once. Field lines are independent, so they are traced on
// `threads` threads and their points painted in the order of a sequential run:
// the picture is the same for every thread count.
RunSummary DrawRun(const SceneSettings& settings, DrawingSurface& surface, unsigned threads);

} // namespace induktar

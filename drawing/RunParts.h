// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/ParallelRun.h"

#include <vector>

namespace induktar {

// A complete picture split among tracers that share no memory, such as the
// page's workers: line n of the run (in the order of a sequential run) is
// traced by part n mod parts, each line onto a recording of its own.
std::vector<RecordingSurface> TracePart(LineTrace& trace, const RunSetup& setup, int part, int parts);

// The parts' lines painted in the order of a sequential run: the same pixels
// and steps as DrawRunWith(trace, setup, ...) paints. parts[k] is part k's
// lines, as TracePart traced them.
void PaintParts(const std::vector<std::vector<RecordingSurface>>& parts, DrawingSurface& surface);

// The line of a complete picture: the run's own when exact, the preview's otherwise.
LineTrace& PictureLine(bool exact);

} // namespace induktar

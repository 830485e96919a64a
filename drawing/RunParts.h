// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/ParallelRun.h"

#include <vector>

namespace induktar {

// A complete picture, the run's own (exact) or the preview, split among
// tracers that share no memory, such as the page's workers, each line onto a
// recording of its own. The lines go round the parts in turn; but in the
// run's own picture a line that starts on the axis, where that arithmetic is
// emulated (WebAssembly, arm64), costs about as much as all other lines
// together, so there part 0 traces the lines on the axis alone.

// The part that traces each line of the run, by its number in a sequential run.
std::vector<int> PartsOfLines(const RunSetup& setup, bool exact, int parts);

// The lines of part `part`, in the order of a sequential run.
std::vector<RecordingSurface> TracePart(const RunSetup& setup, bool exact, int part, int parts);

// The parts' lines painted in the order of a sequential run: the same pixels
// and steps as DrawRun or DrawPreview paints. parts[k] is part k's lines, as
// TracePart traced them.
void PaintParts(const RunSetup& setup, bool exact, const std::vector<std::vector<RecordingSurface>>& parts,
                DrawingSurface& surface);

} // namespace induktar

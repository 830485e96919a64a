// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/RunParts.h"

#include "drawing/PreviewRun.h"

namespace induktar {

std::vector<int> PartsOfLines(const RunSetup& setup, bool exact, int parts)
{
    const int linesPerPass = setup.params.LastStartIndex + 1;
    const int lineCount = linesPerPass * setup.params.PassCount;
    std::vector<int> partOf(static_cast<std::size_t>(lineCount), 0);
    // With a single part, every line goes to part 0; returning here also keeps the modulo by parts
    // − 1 below from dividing by zero.
    if (parts == 1) {
        return partOf;
    }
    if (!exact) {
        // Preview: round robin, so line n goes to part n % parts.
        for (int n = 0; n < lineCount; ++n) {
            partOf[static_cast<std::size_t>(n)] = n % parts;
        }
        return partOf;
    }
    // Exact: lines that start on the axis stay in part 0, and the others take parts 1 to parts − 1
    // in turn. With 3 parts the off-axis lines go 1, 2, 1, 2, and so on.
    int offAxis = 0;
    for (int n = 0; n < lineCount; ++n) {
        if (!StartsOnTheAxis(setup, n % linesPerPass)) {
            partOf[static_cast<std::size_t>(n)] = 1 + offAxis++ % (parts - 1);
        }
    }
    return partOf;
}

std::vector<RecordingSurface> TracePart(const RunSetup& setup, bool exact, int part, int parts)
{
    LineTrace& trace = exact ? TraceExactLine : TracePreviewLine;
    const int linesPerPass = setup.params.LastStartIndex + 1;
    const std::vector<int> partOf = PartsOfLines(setup, exact, parts);
    std::vector<RecordingSurface> lines;
    for (int n = 0; n < static_cast<int>(partOf.size()); ++n) {
        if (partOf[static_cast<std::size_t>(n)] == part) {
            // Each chosen line gets a fresh recording of its own, in increasing n, which is the
            // order PaintParts takes them back.
            trace(setup, 1 + n / linesPerPass, n % linesPerPass, lines.emplace_back(), nullptr);
        }
    }
    return lines;
}

void PaintParts(const RunSetup& setup, bool exact, const std::vector<std::vector<RecordingSurface>>& parts,
                DrawingSurface& surface)
{
    std::vector<std::size_t> next(parts.size(), 0);
    // The assignment is recomputed from parts.size(), so parts must come from TracePart with the
    // same setup, exact flag and part count. Each line takes the next unused recording of its
    // part.
    for (const int part : PartsOfLines(setup, exact, static_cast<int>(parts.size()))) {
        parts[static_cast<std::size_t>(part)][next[static_cast<std::size_t>(part)]++].PaintOnto(surface);
    }
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/RunParts.h"

#include "drawing/PreviewRun.h"

namespace induktar {

std::vector<RecordingSurface> TracePart(LineTrace& trace, const RunSetup& setup, int part, int parts)
{
    const int linesPerPass = setup.params.LastStartIndex + 1;
    const int lineCount = linesPerPass * setup.params.PassCount;
    std::vector<RecordingSurface> lines;
    for (int n = part; n < lineCount; n += parts) {
        trace(setup, 1 + n / linesPerPass, n % linesPerPass, lines.emplace_back(), nullptr);
    }
    return lines;
}

void PaintParts(const std::vector<std::vector<RecordingSurface>>& parts, DrawingSurface& surface)
{
    const std::size_t count = parts.size();
    for (std::size_t n = 0;; ++n) {
        const std::vector<RecordingSurface>& part = parts[n % count];
        if (n / count >= part.size()) {
            return;
        }
        part[n / count].PaintOnto(surface);
    }
}

LineTrace& PictureLine(bool exact)
{
    return exact ? TraceExactLine : TracePreviewLine;
}

} // namespace induktar

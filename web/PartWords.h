// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/RecordingSurface.h"

#include <cstdint>
#include <span>
#include <vector>

namespace induktar::web {

// A line of a complete picture as the page takes it: its pixels on the area
// and the same line at the screen's scale, two words a pixel (px | py << 16,
// colour), and its steps, for the SVG picture and a later scale. A helper
// draws both pixel sets, so that joining the parts only puts them in order.
struct PictureLine {
    std::vector<std::uint32_t> area;
    std::vector<std::uint32_t> device;
    std::vector<TracedStep> steps;
};

std::vector<PictureLine> PictureLinesOf(const std::vector<RecordingSurface>& lines, double scale);

// A part's lines as words, for a message from one worker to another. Per line:
// its area, device and step counts, the area's and the device's words, then
// each step (x and y as two words each, the pixel's px and py, colour, flags:
// 1 plotted, 2 first step).
std::vector<std::uint32_t> WordsOfPart(const std::vector<PictureLine>& lines);
std::vector<PictureLine> PartOfWords(std::span<const std::uint32_t> words);

} // namespace induktar::web

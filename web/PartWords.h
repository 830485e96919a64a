// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/RecordingSurface.h"

#include <cstdint>
#include <span>
#include <vector>

namespace induktar::web {

// A part of a complete picture (drawing/RunParts.h) as words, for a message
// from one worker to another. Per line: its point count and step count, then
// each point (px | py << 16, colour), then each step (x and y as two words
// each, the pixel's px and py, colour, flags: 1 plotted, 2 first step).
std::vector<std::uint32_t> WordsOfPart(const std::vector<RecordingSurface>& lines);
std::vector<RecordingSurface> PartOfWords(std::span<const std::uint32_t> words);

} // namespace induktar::web

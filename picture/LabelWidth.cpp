// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/LabelWidth.h"

#include <array>
#include <cstddef>

namespace induktar {

namespace {

// Advance widths in thousandths of the font size, for ' ' (32) to '~' (126).
constexpr std::array<int, 95> AsciiAdvances{
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // ' ' .. '/'
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                               // '0' .. '9'
    278, 278, 584, 584, 584, 556, 1015,                                              // ':' .. '@'
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                // 'A' .. 'M'
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                // 'N' .. 'Z'
    278, 278, 278, 469, 556, 333,                                                    // '[' .. '`'
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                // 'a' .. 'm'
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                // 'n' .. 'z'
    334, 260, 334, 584,                                                              // '{' .. '~'
};
constexpr int WideAdvance = 722;

} // namespace

double LabelWidth(std::string_view utf8, int pixelSize)
{
    int thousandths = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126) {
            thousandths += AsciiAdvances[static_cast<std::size_t>(byte - 32)];
        } else if (byte >= 0xC0) {
            // The first byte of a letter beyond ASCII; its continuation bytes add nothing.
            thousandths += WideAdvance;
        }
    }
    return thousandths * pixelSize / 1000.0;
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <cstdint>

namespace induktar {

// Colours are 0x00BBGGRR: red in the lowest byte, blue in bits 16..23.
using Color = std::uint32_t;

inline constexpr Color Red = 0x0000FF;
inline constexpr Color Blue = 0xFF0000;
// The electromagnet's lines on the black background: pure blue has a contrast
// of only 2.4 : 1 against black, this lighter blue (64, 128, 255) 5.7 : 1, so
// that the lines can be seen on a projector.
inline constexpr Color BlueOnBlack = 0xFF8040;
inline constexpr Color MidGrey = 0x808080;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Black = 0x000000;

constexpr Color GreyLevel(int v)
{
    const auto level = static_cast<Color>(v);
    return level | (level << 8) | (level << 16);
}

constexpr int RedOf(Color c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace induktar

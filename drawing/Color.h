// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <cstdint>

namespace induktar {

// Colours are 0x00BBGGRR: red in the lowest byte, blue in bits 16..23.
using Color = std::uint32_t;

inline constexpr Color Red = 0x0000FF;
inline constexpr Color Blue = 0xFF0000;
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

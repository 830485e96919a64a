// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <cmath>

namespace plain {

// Nearest integer, ties to even, written out by hand so that it does not
// depend on the floating-point rounding mode.
inline long double RoundToEven(long double value)
{
    const long double below = std::floor(value);
    const long double fraction = value - below;
    if (fraction > 0.5L) {
        return below + 1;
    }
    if (fraction < 0.5L) {
        return below;
    }
    return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

inline int RoundToInt(long double value)
{
    return static_cast<int>(RoundToEven(value));
}

} // namespace plain

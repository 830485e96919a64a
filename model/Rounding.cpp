// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/Rounding.h"

#include <cmath>

namespace induktar {

std::int64_t RoundHalfEven(long double value)
{
    const long double floorValue = std::floor(value);
    const long double fraction = value - floorValue;
    auto result = static_cast<std::int64_t>(floorValue);
    if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0))) {
        ++result;
    }
    return result;
}

} // namespace induktar

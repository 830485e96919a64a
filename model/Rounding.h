// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/Real.h"

#include <cstdint>

namespace induktar {

// Every conversion from model values to pixels, line counts and grey levels
// rounds to the nearest integer with ties to even (banker's rounding), so that
// the pictures do not depend on the rounding mode a caller happens to set.
// 64 bits wide on every platform: long has only 32 on WebAssembly and Windows.
template <ModelReal Real>
std::int64_t RoundHalfEven(Real value)
{
    const Real floorValue = Floor(value);
    const Real fraction = value - floorValue;
    std::int64_t result = ToInt64(floorValue);
    if (fraction > Real(0.5) || (fraction == Real(0.5) && (result % 2 != 0))) {
        ++result;
    }
    return result;
}

std::int64_t RoundHalfEven(long double value);

} // namespace induktar

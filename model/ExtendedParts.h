// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

// An x87 80-bit value carried by two doubles: value = hi + lo exactly, with hi
// the value rounded to double. Any 64-bit significand fits, so a constant the
// desktop computes (a decimal literal, a sine) reaches every platform bit for bit.
struct ExtendedParts {
    double hi;
    double lo;
};

// Exact in every type with a 64-bit significand or more; the nearest double in a double-based type.
template <class Real>
constexpr Real Constant(ExtendedParts parts)
{
    return Real(parts.hi) + Real(parts.lo);
}

} // namespace induktar

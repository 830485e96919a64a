// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// The arithmetic of the pictures. Every real value of the model is an x87
// extended value: each + - * / and square root rounds to a 64-bit
// significand, to nearest with ties to even, and where the model rounds to
// double (the step, the pole terms) it rounds that value once more. A line's
// pixels follow from thousands of such steps, and near a null of the field
// from the last bit of each, so a platform draws the desktop's pictures only
// if it computes these very numbers.
//
// On x86-64 long double is this type and the x87 unit does the work. On
// WebAssembly and arm64 long double is a 128-bit type, and X87Float emulates
// the x87 one; to hold the pace there, most lines are traced in GuardedDouble
// and only those it cannot vouch for in X87Float (drawing/HybridFieldLine.h).
//
// The model is written once for any type that models ModelReal; long double
// carries its values across the core's interface, exactly on every platform.
#include "model/X87Float.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace induktar {

// The built-in types under the names that class types bring as friends.
template <std::floating_point Real>
Real Sqrt(Real a)
{
    return std::sqrt(a);
}
template <std::floating_point Real>
Real Floor(Real a)
{
    return std::floor(a);
}
template <std::floating_point Real>
bool IsFinite(Real a)
{
    return std::isfinite(a);
}
template <std::floating_point Real>
double ToDouble(Real a)
{
    return static_cast<double>(a);
}
template <std::floating_point Real>
std::int64_t ToInt64(Real a)
{
    return static_cast<std::int64_t>(a);
}

// What the model asks of a number type: exact construction from double (and
// so from int), the four operations, comparisons, and the functions above,
// with ToDouble rounding to nearest and ToInt64 truncating.
template <class Real>
concept ModelReal = std::constructible_from<Real, double> && requires(Real a)
{
    static_cast<Real>(-a + a - a * a / a);
    static_cast<Real>(Sqrt(a) + Floor(a));
    static_cast<bool>(a < a || a > a || a == a || IsFinite(a));
    requires std::same_as<decltype(ToDouble(a)), double>;
    requires std::same_as<decltype(ToInt64(a)), std::int64_t>;
};

// The desktop's arithmetic on this platform.
inline constexpr bool LongDoubleIsX87 = std::numeric_limits<long double>::digits == 64;
using ExtendedReal = std::conditional_t<LongDoubleIsX87, long double, X87Float>;

// From the core's interface into an arithmetic: exact into ExtendedReal, the
// nearest double into a double-based type.
template <ModelReal Real>
Real FromLongDouble(long double value)
{
    if constexpr (std::is_same_v<Real, X87Float>) {
        return X87Float::FromLongDouble(value);
    } else if constexpr (std::floating_point<Real>) {
        return static_cast<Real>(value);
    } else {
        return Real(static_cast<double>(value));
    }
}

inline long double ToLongDouble(long double value)
{
    return value;
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace induktar {

namespace {

std::string IntegerText(std::uint64_t value)
{
    // Twenty-four characters hold every 64-bit unsigned value, which has at most 20 digits, so
    // to_chars cannot run out of room.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string WithoutTrailingZeros(std::string digits)
{
    // All zeros leave an empty string, which the callers treat as "no fraction".
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

// The significant digits of |value| as one integer of exactly `digits`
// digits, and the power of ten of the first one.
struct Significand {
    std::uint64_t digits;
    int exponent;
};

// Expects a finite, positive magnitude and digits >= 1. For example, 0.0999996 with 3 digits:
// log10 floors to -2, which scales to llround(999.996) = 1000, too large, so the exponent becomes
// -1, which gives 100 and the result {100, -1}.
Significand SignificandOf(double magnitude, int digits)
{
    // The smallest integer with exactly `digits` digits, so a valid significand lies in [lowest,
    // 10 * lowest).
    const auto lowest = static_cast<std::uint64_t>(std::pow(10.0, digits - 1));
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 may miss by one next to a power of ten, and rounding may carry into a new digit.
    for (;;) {
        const auto scaled = static_cast<std::uint64_t>(std::llround(magnitude * std::pow(10.0, digits - 1 - exponent)));
        if (scaled < lowest) {
            --exponent;
        } else if (scaled >= 10 * lowest) {
            ++exponent;
        } else {
            return {scaled, exponent};
        }
    }
}

std::string FixedPoint(const std::string& digits, int exponent)
{
    if (exponent < 0) {
        // Below one, the exponent places the first digit: digits "123" with exponent -3 give "0."
        // + "00" + "123" = "0.00123".
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + WithoutTrailingZeros(digits);
    }
    // The integer part takes exponent + 1 digits. SignificantText only calls this with exponent <
    // digits, so substr stays in range: "231" with exponent 1 gives "23.1".
    const auto point = static_cast<std::size_t>(exponent) + 1;
    const std::string fraction = WithoutTrailingZeros(digits.substr(point));
    return digits.substr(0, point) + (fraction.empty() ? "" : "." + fraction);
}

std::string Scientific(const std::string& digits, int exponent)
{
    // One digit stays before the point and the exponent is padded to two digits: "150" with -7
    // gives "1.5e-07".
    const std::string fraction = WithoutTrailingZeros(digits.substr(1));
    const std::string power = IntegerText(static_cast<std::uint64_t>(std::abs(exponent)));
    return digits.substr(0, 1) + (fraction.empty() ? "" : "." + fraction) + (exponent < 0 ? "e-" : "e+") +
           (power.size() < 2 ? "0" : "") + power;
}

} // namespace

std::string DecimalText(double value, int decimals, char separator)
{
    // llround rounds half away from zero on the magnitude, so -12.46 with 1 decimal scales to 125
    // and the sign is added at the end.
    const auto scaled = std::llround(std::abs(value) * std::pow(10.0, decimals));
    std::string digits = IntegerText(static_cast<std::uint64_t>(scaled));
    const auto places = static_cast<std::size_t>(decimals);
    // Left-padding guarantees a digit before the separator: 5 with 2 decimals becomes "005" and
    // then "0,05".
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - places, 1, separator);
    }
    // No sign on a value that rounds to zero.
    return (value < 0 && scaled != 0 ? "-" : "") + digits;
}

std::string RoundedText(double value, int digits, char separator)
{
    // Zero has no power of ten for SignificandOf to find, so zero and non-finite values skip the
    // significant-digit step.
    if (value == 0 || !std::isfinite(value)) {
        return DecimalText(value, 0, separator);
    }
    const int exponent = SignificandOf(std::abs(value), digits).exponent;
    // Places after the separator are those still significant below the units, never negative: with
    // 3 digits, 23.11 has exponent 1 and gets 1 place ("23,1"), 0.36 gets 3 ("0,360"), and 1014
    // gets none ("1014").
    return DecimalText(value, std::max(0, digits - 1 - exponent), separator);
}

std::string SignificantText(double value, int digits)
{
    if (value == 0) {
        return "0";
    }
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    const Significand s = SignificandOf(std::abs(value), digits);
    const std::string text = IntegerText(s.digits);
    // Like %g: fixed point while the first digit's exponent lies in [-4, digits - 1], scientific
    // otherwise.
    const bool fixed = s.exponent >= -4 && s.exponent < digits;
    std::string withSign = value < 0 ? "-" : "";
    withSign += fixed ? FixedPoint(text, s.exponent) : Scientific(text, s.exponent);
    return withSign;
}

} // namespace induktar

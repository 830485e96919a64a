// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// Plain double arithmetic that notices when a decision is close: every
// comparison whose operands lie within Margin of each other (relative to the
// larger, absolute below 1) raises a per-thread flag. The model's only
// decisions on real values are comparisons (the halfway test of rounding to
// pixels and grey levels, the ring-plane crossing, the field's strength, the
// clamps of the shading), so a line traced without a raised flag took every
// decision the way the x87 arithmetic takes it, as long as its position stays
// within Margin of the x87 one. That proviso is what the agreement sweep over
// every geometry checks; a line that raises the flag is traced again in x87.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace induktar {

class GuardedDouble {
public:
    // Pixels and grey levels are compared in units of one; a double trace
    // drifts from the x87 one by some 1e-11 pixel.
    static constexpr double Margin = 1e-7;

    constexpr GuardedDouble() = default;
    constexpr GuardedDouble(double value) : value_(value) {} // NOLINT: exact, used like a literal

    // Cleared before a line, read after it.
    static bool& CloseCall()
    {
        thread_local bool flag = false;
        return flag;
    }

    friend GuardedDouble operator-(GuardedDouble a) { return -a.value_; }
    friend GuardedDouble operator+(GuardedDouble a, GuardedDouble b) { return a.value_ + b.value_; }
    friend GuardedDouble operator-(GuardedDouble a, GuardedDouble b) { return a.value_ - b.value_; }
    friend GuardedDouble operator*(GuardedDouble a, GuardedDouble b) { return a.value_ * b.value_; }
    friend GuardedDouble operator/(GuardedDouble a, GuardedDouble b) { return a.value_ / b.value_; }
    friend GuardedDouble Sqrt(GuardedDouble a) { return std::sqrt(a.value_); }
    friend GuardedDouble Floor(GuardedDouble a) { return std::floor(a.value_); }
    friend bool IsFinite(GuardedDouble a) { return std::isfinite(a.value_); }
    friend double ToDouble(GuardedDouble a) { return a.value_; }
    friend std::int64_t ToInt64(GuardedDouble a) { return static_cast<std::int64_t>(a.value_); }

    friend bool operator<(GuardedDouble a, GuardedDouble b) { return Watch(a, b), a.value_ < b.value_; }
    friend bool operator>(GuardedDouble a, GuardedDouble b) { return Watch(a, b), a.value_ > b.value_; }
    friend bool operator<=(GuardedDouble a, GuardedDouble b) { return Watch(a, b), a.value_ <= b.value_; }
    friend bool operator>=(GuardedDouble a, GuardedDouble b) { return Watch(a, b), a.value_ >= b.value_; }
    friend bool operator==(GuardedDouble a, GuardedDouble b) { return Watch(a, b), a.value_ == b.value_; }

private:
    static void Watch(GuardedDouble a, GuardedDouble b)
    {
        const double scale = std::max({1.0, std::fabs(a.value_), std::fabs(b.value_)});
        if (std::fabs(a.value_ - b.value_) <= Margin * scale) {
            CloseCall() = true;
        }
    }

    double value_ = 0;
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "model/Rounding.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace induktar {
namespace {

// One row of the rounding table. The value is a long double so the near-tie rows keep their
// offsets: as doubles, 0.5 - 2^-65 and 0.5 + 2^-64 would both round to 0.5 and lose what they
// test.
struct RoundingCase {
    const char* name;
    long double value;
    std::int64_t expected;
};

// Each RoundingCase in the instantiation below becomes one test of this suite.
class RoundHalfEvenCases : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenCases, RoundsToNearestWithTiesToEven)
{
    const RoundingCase& c = GetParam();
    // The value is cast to double only for the failure message. For the near-tie rows it may
    // therefore print as 0.5 or 2.5, because offsets such as 2^-62 are below a double's precision
    // at 2.5.
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

// "Just above" and "just below" are the neighbours in the x87 format, whose
// values the core's long doubles hold on every platform.
INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundHalfEvenCases,
    testing::Values(
        RoundingCase{"Zero", 0.0L, 0}, RoundingCase{"NegativeZero", -0.0L, 0}, RoundingCase{"Whole", 7.0L, 7},
        RoundingCase{"NegativeWhole", -7.0L, -7}, RoundingCase{"HalfGoesDownToZero", 0.5L, 0},
        RoundingCase{"OneAndHalfGoesUp", 1.5L, 2}, RoundingCase{"TwoAndHalfGoesDown", 2.5L, 2},
        RoundingCase{"ThreeAndHalfGoesUp", 3.5L, 4}, RoundingCase{"NegativeHalfGoesUpToZero", -0.5L, 0},
        RoundingCase{"NegativeOneAndHalfGoesDown", -1.5L, -2}, RoundingCase{"NegativeTwoAndHalfGoesUp", -2.5L, -2},
        RoundingCase{"NegativeThreeAndHalfGoesDown", -3.5L, -4}, RoundingCase{"JustBelowHalf", 0.5L - 0x1p-65L, 0},
        RoundingCase{"JustAboveHalf", 0.5L + 0x1p-64L, 1}, RoundingCase{"JustAboveTwoAndHalf", 2.5L + 0x1p-62L, 3},
        RoundingCase{"JustBelowNegativeTwoAndHalf", -2.5L - 0x1p-62L, -3},
        RoundingCase{"JustAboveNegativeTwoAndHalf", -2.5L + 0x1p-62L, -2}, RoundingCase{"BelowHalfFraction", 15.2L, 15},
        RoundingCase{"AboveHalfFraction", 16.52L, 17}, RoundingCase{"NegativeAboveHalfFraction", -62.7L, -63},
        RoundingCase{"LargeTieToEvenBelow", 1e15L + 0.5L, 1000000000000000},
        RoundingCase{"LargeTieToEvenAbove", 1e15L + 1.5L, 1000000000000002},
        RoundingCase{"LargeNegativeTie", -1e15L - 0.5L, -1000000000000000}),
    test::CaseName{});

} // namespace
} // namespace induktar

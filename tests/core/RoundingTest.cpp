// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "model/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace induktar {
namespace {

struct RoundingCase {
    const char* name;
    long double value;
    std::int64_t expected;
};

class RoundHalfEvenCases : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenCases, RoundsToNearestWithTiesToEven)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundHalfEvenCases,
    testing::Values(RoundingCase{"Zero", 0.0L, 0}, RoundingCase{"NegativeZero", -0.0L, 0},
                    RoundingCase{"Whole", 7.0L, 7}, RoundingCase{"NegativeWhole", -7.0L, -7},
                    RoundingCase{"HalfGoesDownToZero", 0.5L, 0}, RoundingCase{"OneAndHalfGoesUp", 1.5L, 2},
                    RoundingCase{"TwoAndHalfGoesDown", 2.5L, 2}, RoundingCase{"ThreeAndHalfGoesUp", 3.5L, 4},
                    RoundingCase{"NegativeHalfGoesUpToZero", -0.5L, 0},
                    RoundingCase{"NegativeOneAndHalfGoesDown", -1.5L, -2},
                    RoundingCase{"NegativeTwoAndHalfGoesUp", -2.5L, -2},
                    RoundingCase{"NegativeThreeAndHalfGoesDown", -3.5L, -4},
                    RoundingCase{"JustBelowHalf", std::nextafter(0.5L, 0.0L), 0},
                    RoundingCase{"JustAboveHalf", std::nextafter(0.5L, 1.0L), 1},
                    RoundingCase{"JustAboveTwoAndHalf", std::nextafter(2.5L, 3.0L), 3},
                    RoundingCase{"JustBelowNegativeTwoAndHalf", std::nextafter(-2.5L, -3.0L), -3},
                    RoundingCase{"JustAboveNegativeTwoAndHalf", std::nextafter(-2.5L, 0.0L), -2},
                    RoundingCase{"BelowHalfFraction", 15.2L, 15}, RoundingCase{"AboveHalfFraction", 16.52L, 17},
                    RoundingCase{"NegativeAboveHalfFraction", -62.7L, -63},
                    RoundingCase{"LargeTieToEvenBelow", 1e15L + 0.5L, 1000000000000000},
                    RoundingCase{"LargeTieToEvenAbove", 1e15L + 1.5L, 1000000000000002},
                    RoundingCase{"LargeNegativeTie", -1e15L - 0.5L, -1000000000000000}),
    test::CaseName{});

} // namespace
} // namespace induktar

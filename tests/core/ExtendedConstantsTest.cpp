// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Where long double is the x87 type only: the embedded parts of every constant
// and of the sample table give exactly the 80-bit values the core computes natively.
#include "model/ExtendedConstants.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace induktar::x87 {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the reference is x87 long double");

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

long double Joined(ExtendedParts p)
{
    return static_cast<long double>(p.hi) + p.lo;
}

struct NamedConstant {
    std::string name;
    ExtendedParts parts;
    long double native;
};

class Constants : public testing::TestWithParam<NamedConstant> {};

TEST_P(Constants, EqualTheNativeLiteralBitForBit)
{
    const NamedConstant& c = GetParam();
    EXPECT_TRUE(SameBits(Joined(c.parts), c.native)) << std::hexfloat << Joined(c.parts) << " vs " << c.native;
    EXPECT_EQ(c.parts.hi, static_cast<double>(c.native)) << "hi must be the value rounded to double";
}

#define INDUKTAR_NAMED_CONSTANT(name, hi, lo, literal) NamedConstant{#name, name, literal},
const std::vector<NamedConstant> AllConstants{INDUKTAR_EXTENDED_CONSTANTS(INDUKTAR_NAMED_CONSTANT)};
INSTANTIATE_TEST_SUITE_P(Embedded, Constants, testing::ValuesIn(AllConstants), test::CaseName{});
#undef INDUKTAR_NAMED_CONSTANT

TEST(SampleTable, EqualsTheCLibrarysSinesAndCosines)
{
    const long double step = 2.0L * std::numbers::pi_v<long double> / 100;
    for (int k = 0; k < 100; ++k) {
        const long double t = k * step;
        EXPECT_TRUE(SameBits(Joined(LoopSines[static_cast<std::size_t>(k)]), std::sin(t))) << "sine " << k;
        EXPECT_TRUE(SameBits(Joined(LoopCosines[static_cast<std::size_t>(k)]), std::cos(t))) << "cosine " << k;
    }
}

} // namespace
} // namespace induktar::x87

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The solid angle of the ring's disc at a pole, against its closed form on the
// axis and against the flux of a point source summed over the disc.
#include "CaseName.h"

#include "model/DiscSolidAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace induktar {
namespace {

constexpr double Radius = 0.05;

// The integral of d / (d^2 + |r - foot|^2)^(3/2) over the disc by the midpoint
// rule on a polar grid about the disc's centre, which knows nothing of the rim
// as seen from the foot.
double SolidAngleOverTheDisc(double d, double s)
{
    constexpr int Rings = 500;
    constexpr int Sectors = 500;
    const double dr = Radius / Rings;
    const double dphi = 2 * std::numbers::pi / Sectors;
    double sum = 0;
    for (int i = 0; i < Rings; ++i) {
        const double r = (i + 0.5) * dr;
        for (int j = 0; j < Sectors; ++j) {
            const double phi = (j + 0.5) * dphi;
            const double dy = r * std::cos(phi) - s;
            const double dz = r * std::sin(phi);
            const double squared = d * d + dy * dy + dz * dz;
            sum += d / (squared * std::sqrt(squared)) * r;
        }
    }
    return sum * dr * dphi;
}

struct OnAxisCase {
    const char* name;
    double d;
};

class OnTheAxis : public testing::TestWithParam<OnAxisCase> {};

TEST_P(OnTheAxis, IsTheConeFormula)
{
    const double d = GetParam().d;
    const double expected = 2 * std::numbers::pi * (1 - d / std::sqrt(d * d + Radius * Radius));
    EXPECT_NEAR(DiscSolidAngle(d, 0, Radius), expected, 1e-12 * expected);
}

INSTANTIATE_TEST_SUITE_P(DiscSolidAngle, OnTheAxis,
                         testing::Values(OnAxisCase{"AlmostInThePlane", 1e-4}, OnAxisCase{"NearestPole", 0.003},
                                         OnAxisCase{"OneRadius", 0.05}, OnAxisCase{"FarestPole", 0.193}),
                         test::CaseName{});

struct OffAxisCase {
    const char* name;
    double d;
    double s;
};

class OffTheAxis : public testing::TestWithParam<OffAxisCase> {};

TEST_P(OffTheAxis, IsTheFluxSummedOverTheDisc)
{
    const OffAxisCase& c = GetParam();
    const double expected = SolidAngleOverTheDisc(c.d, c.s);
    EXPECT_NEAR(DiscSolidAngle(c.d, c.s, Radius), expected, 1e-4 * expected);
}

// The slope is the derivative of the solid angle with the distance.
TEST_P(OffTheAxis, SlopeIsTheDerivative)
{
    const OffAxisCase& c = GetParam();
    const double h = 1e-6;
    const double expected = (DiscSolidAngle(c.d + h, c.s, Radius) - DiscSolidAngle(c.d - h, c.s, Radius)) / (2 * h);
    EXPECT_NEAR(DiscSolidAngleSlope(c.d, c.s, Radius), expected, 1e-6 * std::abs(expected));
    EXPECT_LT(expected, 0);
}

INSTANTIATE_TEST_SUITE_P(DiscSolidAngle, OffTheAxis,
                         testing::Values(OffAxisCase{"NearestPoleOuterRow", 0.003, 0.01},
                                         OffAxisCase{"StartPositionInnerRow", 0.043, 0.005},
                                         OffAxisCase{"FarPoleOuterRow", 0.133, 0.01},
                                         OffAxisCase{"CloseToTheRim", 0.01, 0.04}),
                         test::CaseName{});

} // namespace
} // namespace induktar

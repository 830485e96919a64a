// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The yardstick itself must be right: its loop field against the closed form of
// a circular loop, written with complete elliptic integrals.

#include "reference/PlainField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

constexpr double Radius = 0.05;

struct LoopPoint {
    double x;
    double y;
};

void PrintTo(const LoopPoint& point, std::ostream* os)
{
    *os << "(" << point.x << ", " << point.y << ")";
}

struct ExactField {
    double x;
    double y;
};

// (1/a) times the closed-form line integral of dL x R / |R|^3 over the loop
// L(t) = (0, a sin t, a cos t), evaluated in the plane z = 0; the current runs
// in the direction of increasing t, which points the field at the centre to -x.
ExactField ExactLoopField(double x, double y)
{
    const double a = Radius;
    const double rho = std::abs(y);
    const double far = (a + rho) * (a + rho) + x * x;
    const double near = (a - rho) * (a - rho) + x * x;
    const double k = std::sqrt(4 * a * rho / far);
    const double bigK = std::comp_ellint_1(k);
    const double bigE = std::comp_ellint_2(k);
    const double axial = 2 / (a * std::sqrt(far)) * (bigK + (a * a - rho * rho - x * x) / near * bigE);
    const double radial =
        rho == 0 ? 0.0 : 2 * x / (a * rho * std::sqrt(far)) * (-bigK + (a * a + rho * rho + x * x) / near * bigE);
    return {-axial, -radial * (y < 0 ? -1 : 1)};
}

class PlainLoopFieldTest : public testing::TestWithParam<LoopPoint> {};

TEST_P(PlainLoopFieldTest, AgreesWithClosedFormAwayFromTheWire)
{
    const LoopPoint point = GetParam();
    const plain::PlainVector sampled = plain::PlainLoopField(point.x, point.y, 0, Radius, +1);
    const ExactField exact = ExactLoopField(point.x, point.y);
    const double scale = std::hypot(exact.x, exact.y);
    EXPECT_NEAR(static_cast<double>(sampled.x), exact.x, 1e-9 * scale);
    EXPECT_NEAR(static_cast<double>(sampled.y), exact.y, 1e-9 * scale);
}

// Every point lies at least 10 mm from the wire at (0, +-0.05).
INSTANTIATE_TEST_SUITE_P(Points, PlainLoopFieldTest,
                         testing::Values(LoopPoint{0.0, 0.0}, LoopPoint{0.02, 0.0}, LoopPoint{-0.035, 0.01},
                                         LoopPoint{0.01, 0.03}, LoopPoint{0.0, -0.039}, LoopPoint{-0.012, 0.062},
                                         LoopPoint{0.04, -0.08}, LoopPoint{0.1, 0.02}));

TEST(PlainLoopFieldTest, CurrentSignReversesTheField)
{
    const plain::PlainVector forward = plain::PlainLoopField(0.013L, -0.021L, 0, Radius, +1);
    const plain::PlainVector backward = plain::PlainLoopField(0.013L, -0.021L, 0, Radius, -1);
    EXPECT_EQ(backward.x, -forward.x);
    EXPECT_EQ(backward.y, -forward.y);
    EXPECT_NE(forward.y, 0);
}

} // namespace

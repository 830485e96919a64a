// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The ring's field in closed form against the 100-sample sum it stands in for,
// and the complete elliptic integrals it is made of.
#include "CaseName.h"

#include "model/CompleteElliptic.h"
#include "model/RingFieldClosedForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace induktar {
namespace {

// K and E by the parameter m, to 17 digits (as mpmath's ellipk and ellipe give them).
struct EllipticCase {
    const char* name;
    double m;
    double K;
    double E;
};

class EllipticValues : public testing::TestWithParam<EllipticCase> {};

TEST_P(EllipticValues, AreTheTablesOnes)
{
    const EllipticCase& c = GetParam();
    const CompleteEllipticIntegrals ke = CompleteEllipticOf(c.m);
    EXPECT_NEAR(ke.K, c.K, 1e-15 * c.K);
    EXPECT_NEAR(ke.E, c.E, 1e-15 * c.E);
}

INSTANTIATE_TEST_SUITE_P(CompleteElliptic, EllipticValues,
                         testing::Values(EllipticCase{"Zero", 0.0, std::numbers::pi / 2, std::numbers::pi / 2},
                                         EllipticCase{"Half", 0.5, 1.8540746773013719, 1.3506438810476755},
                                         EllipticCase{"NineTenths", 0.9, 2.5780921133481733, 1.1047747327040733},
                                         EllipticCase{"NearOne", 0.999, 4.8411325605502966, 1.0021707908344452}),
                         test::CaseName{});

struct PointCase {
    const char* name;
    double x;
    double y;
};

class RingFieldPoints : public testing::TestWithParam<PointCase> {};

// Both signs of the current and of y; every point far enough from the wire for
// the closed form and those near it, where the sum is taken itself.
TEST_P(RingFieldPoints, AgreeWithTheSum)
{
    const PointCase& c = GetParam();
    for (const int sign : {-1, 1}) {
        BasicFieldParameters<double> params;
        params.RingCurrentFactor = 0.37;
        params.DbDtFactor = 2.0;
        params.CurrentSign = sign;
        for (const double y : {c.y, -c.y}) {
            const BasicFieldVector<double> sum = RingField<double>(c.x, y, params);
            const BasicFieldVector<double> closed = RingFieldClosedForm(c.x, y, params);
            const double size = std::hypot(sum.x, sum.y);
            EXPECT_NEAR(closed.x, sum.x, 1e-11 * size) << "y = " << y << ", sign " << sign;
            EXPECT_NEAR(closed.y, sum.y, 1e-11 * size) << "y = " << y << ", sign " << sign;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RingFieldClosedForm, RingFieldPoints,
                         testing::Values(PointCase{"Centre", 0.0, 0.0}, PointCase{"OnTheAxisFarOff", 0.3, 0.0},
                                         PointCase{"NearTheAxis", -0.08, 1e-7}, PointCase{"InsideTheRing", 0.01, 0.02},
                                         PointCase{"JustBeyondTheSumsReach", 0.0231, 0.05},
                                         PointCase{"WhereTheSumIsTaken", 0.01, 0.045},
                                         PointCase{"BetweenTheLoops", 0.002, 0.0501},
                                         PointCase{"OutsideTheRing", 0.04, 0.09},
                                         PointCase{"SmallParameter", 0.25, 0.3}, PointCase{"FarAway", -0.39, 0.31}),
                         test::CaseName{});

} // namespace
} // namespace induktar

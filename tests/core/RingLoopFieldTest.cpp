// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"
#include "EllipticIntegrals.h"

#include "model/MagneticField.h"
#include "model/SceneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

namespace induktar {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double A = RingRadius;

// The exact field of a circular loop of radius a in the plane x = 0, in the
// units RingLoopField uses: (1/a) times the integral of dL x R / |R|^3, which
// is (4 pi / (mu0 I a)) B. With the axial coordinate zeta along the loop's
// right-hand normal and rho the distance from the axis, the textbook result is
//   B_zeta = mu0 I / (2 pi) / sqrt(Q) * (K(k) + (a^2 - rho^2 - zeta^2) / D * E(k))
//   B_rho  = mu0 I / (2 pi) * zeta / (rho sqrt(Q)) * (-K(k) + (a^2 + rho^2 + zeta^2) / D * E(k))
// with Q = (a + rho)^2 + zeta^2, D = (a - rho)^2 + zeta^2, k^2 = 4 a rho / Q.
// A current in the direction of increasing t runs from +z towards +y, so its
// right-hand normal is -x: zeta = -x and Sx = -S_zeta.
FieldVector ExactLoopField(long double x, long double y, long double z, long double a, int currentSign)
{
    const long double rho = std::hypot(y, z);
    const long double zeta = -x;
    const long double q = (a + rho) * (a + rho) + zeta * zeta;
    const long double d = (a - rho) * (a - rho) + zeta * zeta;
    const long double k = std::sqrt(4 * a * rho / q);
    const auto [kk, ee] = test::CompleteEllipticIntegrals(k);
    const long double scale = 2 / a / std::sqrt(q);
    const long double axial = scale * (kk + (a * a - rho * rho - zeta * zeta) / d * ee);
    // On the axis the field is purely axial.
    const long double radialOverRho =
        rho == 0 ? 0.0L : scale * zeta / rho * (-kk + (a * a + rho * rho + zeta * zeta) / d * ee) / rho;
    return {-currentSign * axial, currentSign * radialOverRho * y};
}

long double RelativeDifference(FieldVector actual, FieldVector expected)
{
    return std::hypot(actual.x - expected.x, actual.y - expected.y) / std::hypot(expected.x, expected.y);
}

long double DistanceFromWire(long double x, long double y, long double z)
{
    return std::hypot(x, std::hypot(y, z) - A);
}

TEST(RingLoopField, ReferenceFormulaMatchesTheOnAxisField)
{
    // On the axis the loop field is 2 pi a / (a^2 + x^2)^(3/2) along -x for a current of +1.
    for (const long double x : {0.0L, 0.01L, -0.03L, 0.2L}) {
        const FieldVector exact = ExactLoopField(x, 0, 0, A, +1);
        const long double expected = -2 * Pi * A / std::pow(A * A + x * x, 1.5L);
        EXPECT_NEAR(static_cast<double>(exact.x / expected), 1.0, 1e-15) << static_cast<double>(x);
        EXPECT_EQ(exact.y, 0.0L);
    }
}

struct LoopPoint {
    const char* name;
    long double x;
    long double y;
    long double z;
    double tolerance;
};

class LoopFieldAgainstExact : public testing::TestWithParam<LoopPoint> {};

TEST_P(LoopFieldAgainstExact, AgreesForBothCurrentDirections)
{
    const LoopPoint& c = GetParam();
    ASSERT_GE(DistanceFromWire(c.x, c.y, c.z), 0.01L - 1e-15L);
    for (const int sign : {+1, -1}) {
        SCOPED_TRACE(sign);
        const FieldVector sampled = RingLoopField(c.x, c.y, c.z, A, sign);
        const FieldVector exact = ExactLoopField(c.x, c.y, c.z, A, sign);
        EXPECT_LT(RelativeDifference(sampled, exact), c.tolerance)
            << "sampled (" << static_cast<double>(sampled.x) << ", " << static_cast<double>(sampled.y) << ") exact ("
            << static_cast<double>(exact.x) << ", " << static_cast<double>(exact.y) << ")";
    }
}

// A 100-sample sum over a periodic integrand converges like exp(-100 s), s the
// half-width of the strip in which the integrand is analytic; s shrinks with
// the distance from the wire. At 14 mm and beyond the sum is within 1e-9 of
// the exact field; at 10 mm the samples themselves leave an error of 2e-7.
INSTANTIATE_TEST_SUITE_P(
    RingLoopField, LoopFieldAgainstExact,
    testing::Values(
        LoopPoint{"Centre", 0, 0, 0, 1e-12}, LoopPoint{"AxisRight", 0.03L, 0, 0, 1e-12},
        LoopPoint{"AxisLeft", -0.03L, 0, 0, 1e-12}, LoopPoint{"AxisFar", 0.3L, 0, 0, 1e-12},
        LoopPoint{"PlaneInside", 0, 0.02L, 0, 1e-12}, LoopPoint{"PlaneInsideAbove", 0, -0.03L, 0, 1e-12},
        LoopPoint{"PlaneOutside", 0, 0.07L, 0, 1e-9}, LoopPoint{"PlaneFar", 0, 0.3L, 0, 1e-12},
        LoopPoint{"InsideRight", 0.01L, 0.03L, 0, 1e-9}, LoopPoint{"InsideLeft", -0.01L, 0.03L, 0, 1e-9},
        LoopPoint{"OutsideRight", 0.02L, 0.07L, 0, 1e-9}, LoopPoint{"OutsideLeftAbove", -0.02L, -0.07L, 0, 1e-9},
        LoopPoint{"FarCornerOfArea", 0.13L, -0.08L, 0, 1e-12}, LoopPoint{"LeftCornerOfArea", -0.0625L, 0.08L, 0, 1e-9},
        LoopPoint{"OffPlane", 0.01L, 0.02L, 0.03L, 1e-9}, LoopPoint{"OffPlaneOpposite", -0.02L, -0.01L, -0.035L, 1e-9},
        LoopPoint{"Wire14mmOutside", 0, 0.064L, 0, 1e-9}, LoopPoint{"Wire14mmRight", 0.014L, 0.05L, 0, 1e-9},
        LoopPoint{"Wire10mmOutside", 0, 0.06L, 0, 3e-7}, LoopPoint{"Wire10mmInside", 0, 0.04L, 0, 3e-7},
        LoopPoint{"Wire10mmRight", 0.01L, 0.05L, 0, 3e-7}, LoopPoint{"Wire10mmLeftAbove", -0.01L, -0.05L, 0, 3e-7}),
    test::CaseName{});

struct DistanceBand {
    const char* name;
    long double distance;
    double tolerance;
};

class LoopFieldAroundTheWire : public testing::TestWithParam<DistanceBand> {};

TEST_P(LoopFieldAroundTheWire, AgreesOnEveryPointOfACircleAroundTheWire)
{
    const DistanceBand& band = GetParam();
    long double worst = 0;
    for (int i = 0; i < 72; ++i) {
        const long double theta = 2 * Pi * i / 72;
        const long double x = band.distance * std::cos(theta);
        const long double rho = A + band.distance * std::sin(theta);
        for (const long double phi : {0.0L, 0.7L, 2.0L, Pi}) {
            const long double y = rho * std::cos(phi);
            const long double z = rho * std::sin(phi);
            worst = std::max(worst, RelativeDifference(RingLoopField(x, y, z, A, +1), ExactLoopField(x, y, z, A, +1)));
        }
    }
    EXPECT_LT(worst, band.tolerance);
}

INSTANTIATE_TEST_SUITE_P(RingLoopField, LoopFieldAroundTheWire,
                         testing::Values(DistanceBand{"At10mm", 0.010L, 3e-7}, DistanceBand{"At12mm", 0.012L, 1.5e-8},
                                         DistanceBand{"At14mm", 0.014L, 1e-9}, DistanceBand{"At20mm", 0.020L, 1e-12},
                                         DistanceBand{"At40mm", 0.040L, 1e-13}),
                         test::CaseName{});

TEST(RingLoopField, CentreOfTheMiddleLoop)
{
    const FieldVector s = RingLoopField(0, 0, 0, A, +1);
    EXPECT_NEAR(static_cast<double>(s.x), -2 * std::numbers::pi / (0.05 * 0.05), 1e-9);
    EXPECT_NEAR(static_cast<double>(s.x), -2513.27412287, 1e-8);
    EXPECT_EQ(s.y, 0.0L);
}

TEST(RingField, CentreAddsTheThreeLoopsScaledByCurrentAndRate)
{
    FieldParameters params;
    params.CurrentSign = +1;
    for (const auto& [k, f] : {std::pair{1.0L, 1.0}, std::pair{0.009L, 0.5}, std::pair{0.03L, 1.0}}) {
        params.RingCurrentFactor = k;
        params.DbDtFactor = f;
        const long double outer = std::pow(A / std::hypot(A, LoopSpacing), 3.0L);
        const long double expected = k * f * (-2 * Pi / (A * A)) * (1 + 2 * outer);
        const FieldVector s = RingField(0, 0, params);
        EXPECT_NEAR(static_cast<double>(s.x / expected), 1.0, 1e-14);
        EXPECT_EQ(s.y, 0.0L);
    }
}

TEST(RingField, IsTheSumOfLoopsInThePlanesOfTheRing)
{
    FieldParameters params;
    params.RingCurrentFactor = 0.03L;
    params.DbDtFactor = 0.5;
    params.CurrentSign = -1;
    for (const auto& [x, y] : {std::pair{0.01L, 0.02L}, std::pair{-0.04L, -0.045L}, std::pair{0.1L, 0.07L}}) {
        FieldVector expected;
        for (const long double plane : {-0.003L, 0.0L, 0.003L}) {
            const FieldVector loop = ExactLoopField(x - plane, y, 0, A, -1);
            expected.x += 0.015L * loop.x;
            expected.y += 0.015L * loop.y;
        }
        EXPECT_LT(RelativeDifference(RingField(x, y, params), expected), 1e-9)
            << static_cast<double>(x) << ", " << static_cast<double>(y);
    }
}

// The sum written out with the sine and cosine of every sample taken where it
// is used.
FieldVector PlainLoopField(long double x, long double y, long double z, long double a, int currentSign)
{
    const long double dt = 2 * Pi / 100;
    long double sx = 0;
    long double sy = 0;
    for (int k = 0; k < 100; ++k) {
        const long double t = k * dt;
        const long double rx = x;
        const long double ry = y - a * std::sin(t);
        const long double rz = z - a * std::cos(t);
        const long double r = std::sqrt(rx * rx + ry * ry + rz * rz);
        const long double r3 = r * r * r;
        sx += (z * std::cos(t) + y * std::sin(t) - a) / r3 * dt;
        sy += (-x * std::sin(t)) / r3 * dt;
    }
    return {currentSign * sx, currentSign * sy};
}

TEST(RingLoopField, SampleTableGivesThePlainPerSampleSum)
{
    long double worst = 0;
    for (const long double x : {-0.06L, -0.01L, 0.0L, 0.003L, 0.02L, 0.13L}) {
        for (const long double y : {-0.08L, -0.051L, -0.02L, 0.0L, 0.03L, 0.049L, 0.0505L, 0.08L}) {
            for (const long double z : {0.0L, -0.004L, 0.02L}) {
                for (const int sign : {+1, -1}) {
                    const FieldVector plain = PlainLoopField(x, y, z, A, sign);
                    worst = std::max(worst, RelativeDifference(RingLoopField(x, y, z, A, sign), plain));
                }
            }
        }
    }
#if defined(__EMSCRIPTEN__)
    // Emscripten's sinl and cosl are good to double precision only, and so is the plain sum.
    EXPECT_LT(worst, 2e-14L);
#else
    EXPECT_LT(worst, 1e-15L);
#endif
}

// Worst relative difference from the plain sum, over points down to a tenth of
// a millimetre from a wire, where a line may well pass.
template <class Field>
long double WorstAgainstThePlainSum(Field field)
{
    long double worst = 0;
    for (const auto& [k, f, sign] :
         {std::tuple{0.009L, 1.0, -1}, std::tuple{0.03L, 0.5, +1}, std::tuple{1e-15L, 1.0, -1}}) {
        FieldParameters params;
        params.RingCurrentFactor = k;
        params.DbDtFactor = f;
        params.CurrentSign = sign;
        for (const long double x : {-0.06L, -0.0031L, -0.003L, 0.0L, 0.0014L, 0.003L, 0.02L, 0.13L}) {
            for (const long double y :
                 {-0.08L, -0.0502L, -0.0501L, -0.02L, 0.0L, 0.03L, 0.049L, 0.0499L, 0.0505L, 0.08L}) {
                FieldVector plain;
                for (const long double plane : {-0.003L, 0.0L, 0.003L}) {
                    const FieldVector loop = PlainLoopField(x - plane, y, 0, A, sign);
                    plain.x += k * f * loop.x;
                    plain.y += k * f * loop.y;
                }
                worst = std::max(worst, RelativeDifference(field(x, y, params), plain));
            }
        }
    }
    return worst;
}

TEST(RingField, EqualsThePlainSumOverTheThreeLoops)
{
    const long double worst = WorstAgainstThePlainSum(
        [](long double x, long double y, const FieldParameters& params) { return RingField(x, y, params); });
    EXPECT_LT(worst, 1e-15L);
}

// Double keeps partial sums side by side over a padded table: each class must
// count once, and the padding not at all. A tenth of a millimetre from a wire
// the nearest samples' terms cancel, which costs double three of its digits.
TEST(RingField, InDoubleEqualsThePlainSumToDoublePrecision)
{
    const long double worst = WorstAgainstThePlainSum([](long double x, long double y, const FieldParameters& params) {
        const BasicFieldVector<double> field =
            RingField<double>(static_cast<double>(x), static_cast<double>(y), ParametersIn<double>(params));
        return FieldVector{field.x, field.y};
    });
    EXPECT_LT(worst, 1e-12L);
}

} // namespace
} // namespace induktar

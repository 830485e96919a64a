// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"
#include "tests/SettingsFor.h"

#include "model/ExtendedConstants.h"
#include "model/MagneticField.h"
#include "model/SceneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace induktar {
namespace {

SceneSettings Settings(StartPoints start, bool add, bool switchOn, int p)
{
    return test::SettingsFor(start, add, switchOn, p);
}

long double Length(FieldVector v)
{
    return std::hypot(v.x, v.y);
}

// Model points on a grid over the drawing area, every 5 pixels, leaving out
// the electromagnet's body (where the poles sit) and points closer than a
// pixel to a wire of the ring.
template <typename Visit>
void ForGridPoints(int magnetPosition, Visit visit)
{
    for (int px = 0; px < AreaWidth; px += 5) {
        for (int py = 0; py < AreaHeight; py += 5) {
            if (InsideMagnet(px, py, magnetPosition)) {
                continue;
            }
            const long double x = (px - OriginColumn) / 4000.0L;
            const long double y = (py - AxisRow) / 4000.0L;
            const bool nearWire = std::abs(std::abs(y) - RingRadius) < 0.00025L && std::abs(x) < 0.0035L;
            if (!nearWire) {
                visit(x, y);
            }
        }
    }
}

struct SymmetryCase {
    const char* name;
    SceneSettings settings;
};

class MirrorSymmetry : public testing::TestWithParam<SymmetryCase> {};

TEST_P(MirrorSymmetry, AxisMirrorKeepsBxAndNegatesBy)
{
    const FieldParameters params = DeriveFieldParameters(GetParam().settings);
    long double worstRing = 0;
    long double worstMagnet = 0;
    ForGridPoints(GetParam().settings.MagnetPosition, [&](long double x, long double y) {
        const FieldVector ring = RingField(x, y, params);
        const FieldVector ringMirror = RingField(x, -y, params);
        worstRing = std::max(worstRing, std::hypot(ringMirror.x - ring.x, ringMirror.y + ring.y) / Length(ring));
        const FieldVector magnet = MagnetField(x, y, params);
        const FieldVector magnetMirror = MagnetField(x, -y, params);
        worstMagnet =
            std::max(worstMagnet, std::hypot(magnetMirror.x - magnet.x, magnetMirror.y + magnet.y) / Length(magnet));
    });
    EXPECT_LT(worstRing, 1e-16L);
    EXPECT_LT(worstMagnet, 1e-16L);
}

INSTANTIATE_TEST_SUITE_P(
    FieldSymmetry, MirrorSymmetry,
    testing::Values(SymmetryCase{"RingAddedMiddle", Settings(StartPoints::Ring, true, true, 40)},
                    SymmetryCase{"MagnetAtRing", Settings(StartPoints::Electromagnet, false, false, 0)},
                    SymmetryCase{"MagnetAddedFar", Settings(StartPoints::Electromagnet, true, true, 100)}),
    test::CaseName{});

// A source that is switched off stands in as a tiny one (K = 1e-15 for the ring,
// Q = 5e-17 for the magnet), never zero, and must vanish against the other.
struct SwitchedOffCase {
    const char* name;
    SceneSettings settings;
    bool ringOff; // otherwise the magnet is off
};

class SwitchedOffSource : public testing::TestWithParam<SwitchedOffCase> {};

TEST_P(SwitchedOffSource, IsNegligibleAgainstTheOther)
{
    const SwitchedOffCase& c = GetParam();
    const FieldParameters params = DeriveFieldParameters(c.settings);
    if (c.ringOff) {
        ASSERT_EQ(params.RingCurrentFactor, Constant<long double>(x87::Literal1e_15));
    } else {
        ASSERT_EQ(params.PoleStrength, Constant<long double>(x87::Literal5e_17));
    }
    long double worst = 0;
    ForGridPoints(c.settings.MagnetPosition, [&](long double x, long double y) {
        const long double ring = Length(RingField(x, y, params));
        const long double magnet = Length(MagnetField(x, y, params));
        worst = std::max(worst, c.ringOff ? ring / magnet : magnet / ring);
    });
    EXPECT_LT(worst, 1e-10L);
}

INSTANTIATE_TEST_SUITE_P(
    FieldSymmetry, SwitchedOffSource,
    testing::Values(SwitchedOffCase{"RingOffMagnetAtRing", Settings(StartPoints::Electromagnet, false, true, 0), true},
                    SwitchedOffCase{"RingOffMagnetMiddle", Settings(StartPoints::Electromagnet, false, false, 40),
                                    true},
                    SwitchedOffCase{"RingOffMagnetFar", Settings(StartPoints::Electromagnet, false, true, 100), true},
                    SwitchedOffCase{"MagnetOffAtRing", Settings(StartPoints::Ring, false, true, 0), false},
                    SwitchedOffCase{"MagnetOffMiddle", Settings(StartPoints::Ring, false, false, 40), false},
                    SwitchedOffCase{"MagnetOffFar", Settings(StartPoints::Ring, false, true, 100), false}),
    test::CaseName{});

TEST(MagneticField, PolesSendTheFieldFromTheFaceToTheFarEnd)
{
    const FieldParameters params = DeriveFieldParameters(Settings(StartPoints::Electromagnet, false, true, 40));
    // Left of the face on the axis the field points away from the north face.
    EXPECT_LT(MagnetField(0.02L, 0, params).x, 0);
    // Right of the far end it points away from it too: into the south pole.
    EXPECT_LT(MagnetField(0.16L, 0, params).x, 0);
    // Below the body it runs from the face towards the far end.
    EXPECT_GT(MagnetField(0.08L, 0.02L, params).x, 0);
}

TEST(MagneticField, PoleTermsAddUpToTheTenPointPoles)
{
    const FieldParameters params = DeriveFieldParameters(Settings(StartPoints::Ring, true, true, 25));
    const long double d = 0.032L - 0.025L;
    for (const auto& [x, y] : {std::pair{0.0L, 0.0L}, std::pair{0.01L, -0.03L}, std::pair{0.09L, 0.02L}}) {
        long double bx = 0;
        long double by = 0;
        for (const long double poleY : {-0.01L, -0.005L, 0.0L, 0.005L, 0.01L}) {
            for (const auto& [poleX, strength] : {std::pair{0.035L - d, 0.05L}, std::pair{0.125L - d, -0.05L}}) {
                const long double dx = x - poleX;
                const long double dy = y - poleY;
                const long double r3 = std::pow(dx * dx + dy * dy, 1.5L);
                bx += strength * dx / r3;
                by += strength * dy / r3;
            }
        }
        const FieldVector b = MagnetField(x, y, params);
        EXPECT_LT(std::hypot(b.x - bx, b.y - by) / std::hypot(bx, by), 1e-14L)
            << static_cast<double>(x) << ", " << static_cast<double>(y);
    }
}

} // namespace
} // namespace induktar

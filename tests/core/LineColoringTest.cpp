// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "drawing/LineColoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace induktar {
namespace {

// Colours hold blue in the high byte and red in the low byte, so red is 0x0000FF and blue is
// 0xFF0000.
constexpr Color RedValue = 0x0000FF;
constexpr Color BlueValue = 0xFF0000;
constexpr Color LightBlueValue = 0xFF8040;
constexpr Color GreyValue = 0x808080;

constexpr Color Grey(int v)
{
    return static_cast<Color>(v) * 0x010101U;
}

// Only the fields the colour depends on are set; every other field keeps SceneSettings' default.
SceneSettings Settings(StartPoints start, ColorScheme mode, bool black = false)
{
    SceneSettings s;
    s.StartSet = start;
    s.ColorMode = mode;
    s.BlackBackground = black;
    return s;
}

struct PlainCase {
    const char* name;
    StartPoints start;
    ColorScheme mode;
    bool black;
    Color expected;
};

class PlainColours : public testing::TestWithParam<PlainCase> {};

// Each row runs with AddFields both false and true, which shows the plain colours ignore it.
TEST_P(PlainColours, DependOnlyOnStartSetModeAndBackground)
{
    const PlainCase& c = GetParam();
    for (const bool add : {false, true}) {
        SceneSettings s = Settings(c.start, c.mode, c.black);
        s.AddFields = add;
        EXPECT_EQ(SelectLineColor(s), c.expected) << "add " << add;
        // In GreyLevels mode PointColor shades by field strength, so only SelectLineColor is
        // checked there. Otherwise a zero field and a large one must both give the plain colour.
        if (c.mode != ColorScheme::GreyLevels) {
            const FieldParameters params = DeriveFieldParameters(s);
            EXPECT_EQ(PointColor(s, params, {0, 0}, {0, 0}), c.expected);
            EXPECT_EQ(PointColor(s, params, {3e3L, -2e3L}, {-40, 900}), c.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineColoring, PlainColours,
    testing::Values(
        PlainCase{"TwoColoursRing", StartPoints::Ring, ColorScheme::TwoColors, false, RedValue},
        PlainCase{"TwoColoursRingOnBlack", StartPoints::Ring, ColorScheme::TwoColors, true, RedValue},
        PlainCase{"TwoColoursMagnet", StartPoints::Electromagnet, ColorScheme::TwoColors, false, BlueValue},
        PlainCase{"TwoColoursMagnetOnBlack", StartPoints::Electromagnet, ColorScheme::TwoColors, true, LightBlueValue},
        PlainCase{"SingleRing", StartPoints::Ring, ColorScheme::Single, false, GreyValue},
        PlainCase{"SingleMagnetOnBlack", StartPoints::Electromagnet, ColorScheme::Single, true, GreyValue},
        PlainCase{"GreyLevelsRing", StartPoints::Ring, ColorScheme::GreyLevels, false, RedValue},
        PlainCase{"GreyLevelsMagnet", StartPoints::Electromagnet, ColorScheme::GreyLevels, false, BlueValue}),
    test::CaseName{});

// The relative luminance of a colour and the contrast of two, as the Web
// Content Accessibility Guidelines define them.
double Luminance(Color c)
{
    // The sRGB transfer curve. A channel of 128 gives v = 0.502, which lies above 0.04045, so the
    // result is ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The three weights sum to 1, so white has luminance 1 and black 0.
    return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
}

double Contrast(Color a, Color b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The ratio runs from 1 for equal colours to 21 for white on black (1.05 / 0.05). The 0.05
    // keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Both colours of "zweifarbig" stand out from either background by at least 3 : 1.
TEST(LineColoring, TwoColoursStandOutFromTheBackground)
{
    for (const bool black : {false, true}) {
        for (const StartPoints start : {StartPoints::Ring, StartPoints::Electromagnet}) {
            const Color line = SelectLineColor(Settings(start, ColorScheme::TwoColors, black));
            // Red on white gives 1.05 / 0.2626 ≈ 4.0 and blue on white ≈ 8.6. Plain blue on black
            // would give only 0.1222 / 0.05 ≈ 2.4, but light blue 0xFF8040 gives about 0.238, and
            // ≈ 5.7 against black.
            EXPECT_GE(Contrast(line, black ? Black : White), 3.0)
                << "black " << black << " ring " << (start == StartPoints::Ring);
        }
    }
}

TEST(LineColoring, ColourValuesAreBlueGreenRed)
{
    EXPECT_EQ(Red, RedValue);
    EXPECT_EQ(Blue, BlueValue);
    EXPECT_EQ(MidGrey, GreyValue);
    EXPECT_EQ(GreyLevel(0), 0x000000U);
    EXPECT_EQ(GreyLevel(195), 0xC3C3C3U);
    EXPECT_EQ(GreyLevel(255), 0xFFFFFFU);
    // 0x123456 splits from the low byte up as red 0x56, green 0x34, blue 0x12.
    EXPECT_EQ(RedOf(0x123456), 0x56);
    EXPECT_EQ(GreenOf(0x123456), 0x34);
    EXPECT_EQ(BlueOf(0x123456), 0x12);
}

struct ShadeCase {
    const char* name;
    StartPoints start;
    bool add;
    bool black;
    bool largeDbDt;
    // The test multiplies this share by toRing to build the ring field. The shading divides that
    // factor out again, so the share enters g directly.
    FieldVector ringShare; // the ring's contribution to g: Bring scaled by 0.02 / (K F)
    FieldVector magnet;    // Bmag as it comes from the field
    int expected;
};

class GreyShading : public testing::TestWithParam<ShadeCase> {};

TEST_P(GreyShading, ShowsTheFieldStrength)
{
    const ShadeCase& c = GetParam();
    SceneSettings s = Settings(c.start, ColorScheme::GreyLevels, c.black);
    s.AddFields = c.add;
    s.LargeDbDt = c.largeDbDt;
    const FieldParameters params = DeriveFieldParameters(s);
    // This undoes the 0.02 / (K F) scaling, so the expected grey depends only on ringShare and
    // magnet, whatever the position or rate.
    const long double toRing = params.RingCurrentFactor * params.DbDtFactor / 0.02L;
    const FieldVector ring{c.ringShare.x * toRing, c.ringShare.y * toRing};
    // The expected values follow grey = 255 − 0.6|g| on white and 30 + 0.6|g| on black, rounded
    // and clamped to 0..255. For example |g| = 100 gives 195 on white and 90 on black, and |g| =
    // 425 reaches 0 on white.
    EXPECT_EQ(PointColor(s, params, ring, c.magnet), Grey(c.expected));
}

// Short names keep each row of the table on one line.
constexpr auto Magnet = StartPoints::Electromagnet;
constexpr auto Ring = StartPoints::Ring;

// Electromagnet set without added fields: w = 0, so the ring counts nothing
// and Bmag is weighted 1.8 on white, 1 on black. Otherwise w = 1 and Bmag
// is weighted 1 on either background.
INSTANTIATE_TEST_SUITE_P(
    LineColoring, GreyShading,
    testing::Values(
        ShadeCase{"WhiteNoField", Magnet, false, false, true, {0, 0}, {0, 0}, 255},
        ShadeCase{"WhiteStrength100", Magnet, false, false, true, {0, 0}, {0, -100 / 1.8L}, 195},
        ShadeCase{"WhiteUnweightedRingCountsNothing", Magnet, false, false, true, {300, 400}, {100 / 1.8L, 0}, 195},
        ShadeCase{"WhiteStrength424", Magnet, false, false, true, {0, 0}, {424 / 1.8L, 0}, 1},
        ShadeCase{"WhiteStrength425", Magnet, false, false, true, {0, 0}, {425 / 1.8L, 0}, 0},
        ShadeCase{"WhiteFarBeyond425", Magnet, false, false, true, {0, 0}, {1e6L, -1e6L}, 0},
        ShadeCase{"WhiteAddedMagnetWeighsOne", Magnet, true, false, true, {0, 0}, {60, 80}, 195},
        ShadeCase{"WhiteRingAndMagnetAddAsVectors", Ring, false, false, true, {-50, 0}, {80, 40}, 225},
        ShadeCase{"WhiteRingAlone", Ring, false, false, true, {60, 80}, {0, 0}, 195},
        ShadeCase{"WhiteRingRateDividesOut", Ring, true, false, false, {0, 100}, {0, 0}, 195},
        ShadeCase{"WhiteAddedMagnetSetRingCounts", Magnet, true, false, false, {60, 0}, {0, 80}, 195},
        ShadeCase{"BlackNoField", Magnet, false, true, true, {0, 0}, {0, 0}, 30},
        ShadeCase{"BlackMagnetHasNoFactor", Magnet, false, true, true, {0, 0}, {60, 80}, 90},
        ShadeCase{"BlackUnweightedRingCountsNothing", Magnet, false, true, true, {1e3L, 0}, {0, 0}, 30},
        ShadeCase{"BlackStrength374", Magnet, false, true, true, {0, 0}, {0, 374}, 254},
        ShadeCase{"BlackStrength375", Magnet, false, true, true, {0, 0}, {0, 375}, 255},
        ShadeCase{"BlackFarBeyond375", Magnet, false, true, true, {0, 0}, {-1e6L, 1e6L}, 255},
        ShadeCase{"BlackRingAndMagnetAddAsVectors", Ring, false, true, true, {-50, 0}, {80, 40}, 60},
        ShadeCase{"BlackRingRateDividesOut", Ring, true, true, false, {30, -40}, {0, 0}, 60}),
    test::CaseName{});

TEST(LineColoring, ShadeDoesNotDependOnRingCurrentOrRate)
{
    // On the ring set with added fields, g = share + magnet = (32, 9) for every position and rate.
    const FieldVector share{37, -12};
    const FieldVector magnet{-5, 21};
    Color first = 0;
    // The flag marks whether a colour has been taken yet, since 0 (black) could itself be a shade.
    bool haveFirst = false;
    // Positions 0, 40 and 100 and both rates change RingCurrentFactor and DbDtFactor, which toRing
    // cancels.
    for (const int p : {0, 40, 100}) {
        for (const bool large : {false, true}) {
            SceneSettings s = Settings(Ring, ColorScheme::GreyLevels);
            s.AddFields = true;
            s.MagnetPosition = p;
            s.LargeDbDt = large;
            const FieldParameters params = DeriveFieldParameters(s);
            const long double toRing = params.RingCurrentFactor * params.DbDtFactor / 0.02L;
            const Color c = PointColor(s, params, {share.x * toRing, share.y * toRing}, magnet);
            if (!haveFirst) {
                first = c;
                haveFirst = true;
            }
            EXPECT_EQ(c, first) << "p " << p << " large " << large;
        }
    }
    // |g| = |(32, 9)| = 33.24..., 255 - 19.94... = 235.05...
    EXPECT_EQ(first, Grey(235));
}

} // namespace
} // namespace induktar

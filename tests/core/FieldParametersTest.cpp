// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"
#include "tests/SettingsFor.h"

#include "model/FieldParameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace induktar {
namespace {

// Fixes the colouring to GreyLevels so that only start set, add, switching, dB/dt size and
// position vary; colouring is shown below not to matter.
SceneSettings Settings(StartPoints start, bool add, bool switchOn, bool largeDbDt, int p)
{
    return test::SettingsFor(start, add, switchOn, p, ColorScheme::GreyLevels, false, largeDbDt);
}

// The expected DeriveFieldParameters result for one setting: the table row FollowTheTable checks.
struct DerivationCase {
    const char* name;
    SceneSettings settings;
    int lastStartIndex;
    long double ringCurrent;
    long double poleStrength;
    int currentSign;
    int ringWeight;
    int passCount;
    double dbdt;
};

class DerivationCases : public testing::TestWithParam<DerivationCase> {};

// The long double factors are compared as ratios to within 1e-15. Counts, signs and DbDtFactor
// must match exactly.
TEST_P(DerivationCases, FollowTheTable)
{
    const DerivationCase& c = GetParam();
    const FieldParameters f = DeriveFieldParameters(c.settings);
    EXPECT_EQ(f.LastStartIndex, c.lastStartIndex);
    EXPECT_NEAR(static_cast<double>(f.RingCurrentFactor / c.ringCurrent), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(f.PoleStrength / c.poleStrength), 1.0, 1e-15);
    EXPECT_EQ(f.CurrentSign, c.currentSign);
    EXPECT_EQ(f.RingWeight, c.ringWeight);
    EXPECT_EQ(f.PassCount, c.passCount);
    EXPECT_EQ(f.DbDtFactor, c.dbdt);
    // MagnetShift is 0.032 minus the position in thousandths; position 40 gives -0.008 and
    // position 0 gives 0.032.
    EXPECT_NEAR(static_cast<double>(f.MagnetShift), 0.032 - c.settings.MagnetPosition / 1000.0, 1e-17);
}

constexpr auto Magnet = StartPoints::Electromagnet;
constexpr auto Ring = StartPoints::Ring;

INSTANTIATE_TEST_SUITE_P(
    FieldParameters, DerivationCases,
    testing::Values(
        DerivationCase{"MagnetSetOn", Settings(Magnet, false, true, true, 40), 31, 1e-15L, 0.032L, -1, 0, 1, 1.0},
        DerivationCase{"MagnetSetOffSmall", Settings(Magnet, false, false, false, 40), 31, 1e-15L, 0.032L, +1, 0, 1,
                       0.5},
        DerivationCase{"MagnetSetAtRing", Settings(Magnet, false, true, true, 0), 31, 1e-15L, 0.032L, -1, 0, 1, 1.0},
        DerivationCase{"MagnetAddedAtRing", Settings(Magnet, true, true, true, 0), 31, 0.03L, 0.05L, -1, 1, 1, 1.0},
        DerivationCase{"MagnetAddedMiddle", Settings(Magnet, true, false, true, 40), 31, 0.0204L, 0.05L, +1, 1, 1, 1.0},
        DerivationCase{"MagnetAddedFar", Settings(Magnet, true, false, false, 100), 31, 0.006L, 0.05L, +1, 1, 1, 0.5},
        DerivationCase{"RingSetStart", Settings(Ring, false, true, true, 40), 15, 0.009L, 5e-17L, -1, 1, 2, 1.0},
        DerivationCase{"RingSetAtRing", Settings(Ring, false, false, false, 0), 20, 0.009L, 5e-17L, +1, 1, 2, 0.5},
        DerivationCase{"RingSetFar", Settings(Ring, false, true, true, 100), 8, 0.009L, 5e-17L, -1, 1, 2, 1.0},
        DerivationCase{"RingSetRoundsDown", Settings(Ring, false, true, true, 13), 18, 0.009L, 5e-17L, -1, 1, 2, 1.0},
        DerivationCase{"RingSetRoundsUp", Settings(Ring, false, true, true, 29), 17, 0.009L, 5e-17L, -1, 1, 2, 1.0},
        DerivationCase{"RingAddedAtRing", Settings(Ring, true, true, true, 0), 20, 0.03L, 0.05L, -1, 1, 2, 1.0},
        DerivationCase{"RingAddedHalfway", Settings(Ring, true, false, true, 50), 14, 0.018L, 0.05L, +1, 1, 2, 1.0},
        DerivationCase{"RingAddedFar", Settings(Ring, true, true, false, 100), 8, 0.006L, 0.05L, -1, 1, 2, 0.5}),
    test::CaseName{});

TEST(FieldParameters, RingStartLinesFollowTheSliderForEveryPosition)
{
    // Covers every slider position; the table rows above only sample a few.
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        // Round(20 - 0.12 p) in whole hundredths; 2000 - 12 p never ends in 50,
        // so there is no tie and adding half rounds correctly.
        const int expected = (2000 - 12 * p + 50) / 100;
        // Switching and adding do not change the count: for the ring set it depends on position
        // alone.
        EXPECT_EQ(DeriveFieldParameters(Settings(Ring, false, true, true, p)).LastStartIndex, expected) << p;
        EXPECT_EQ(DeriveFieldParameters(Settings(Ring, true, false, true, p)).LastStartIndex, expected) << p;
    }
}

TEST(FieldParameters, AddedRingCurrentFallsLinearlyWithDistance)
{
    // For example, position 40 gives 0.03 - 0.0096 = 0.0204 and position 100 gives 0.006. These
    // match the MagnetAddedMiddle and RingAddedFar rows, for both start sets.
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        const long double expected = 0.03L - 0.024L * p / 100;
        for (const StartPoints start : {Magnet, Ring}) {
            const long double k = DeriveFieldParameters(Settings(start, true, true, true, p)).RingCurrentFactor;
            EXPECT_NEAR(static_cast<double>(k / expected), 1.0, 1e-15) << p;
        }
    }
}

// Every combination of start set, adding, switching and dB/dt size, at four positions including
// 77, which no table row uses. Reversed must leave the derived parameters equal.
TEST(FieldParameters, ReversedPolarityChangesNoParameter)
{
    for (const StartPoints start : {Magnet, Ring}) {
        for (const bool add : {false, true}) {
            for (const bool on : {false, true}) {
                for (const bool large : {false, true}) {
                    for (const int p : {0, 40, 77, 100}) {
                        SceneSettings plain = Settings(start, add, on, large, p);
                        SceneSettings reversed = plain;
                        reversed.Reversed = true;
                        SCOPED_TRACE(testing::Message() << "start " << static_cast<int>(start) << " add " << add
                                                        << " on " << on << " large " << large << " p " << p);
                        // Relies on FieldParameters comparing with ==, field by field, so that any
                        // difference fails here.
                        EXPECT_EQ(DeriveFieldParameters(reversed), DeriveFieldParameters(plain));
                    }
                }
            }
        }
    }
}

// Neither colour mode nor background may reach the parameters, so a change of colouring cannot
// alter the traced lines.
TEST(FieldParameters, ColouringDoesNotEnterTheParameters)
{
    SceneSettings plain = Settings(Ring, true, false, true, 60);
    for (const ColorScheme mode : {ColorScheme::Single, ColorScheme::GreyLevels, ColorScheme::TwoColors}) {
        for (const bool black : {false, true}) {
            SceneSettings coloured = plain;
            coloured.ColorMode = mode;
            coloured.BlackBackground = black;
            EXPECT_EQ(DeriveFieldParameters(coloured), DeriveFieldParameters(plain));
        }
    }
}

} // namespace
} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The field lines of the experiment at an instant: the strengths of ring and
// magnet taken from the experiment, the fields-added rows of the start sets,
// the markers of the current, and the picture the existing run draws with them.
#include "CaseName.h"
#include "RasterComparison.h"

#include "drawing/FieldLineTracer.h"
#include "drawing/InstantPicture.h"
#include "drawing/LineColoring.h"
#include "drawing/ParallelRun.h"
#include "picture/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace induktar {
namespace {

struct ParameterCase {
    const char* name;
    ExperimentSettings settings;
    StartPoints start;
    double tInTau;
    int lastStartIndex;
    int ringWeight;
    int passCount;
};

class Parameters : public testing::TestWithParam<ParameterCase> {};

// N, w and the passes of the fields-added row, F = 1, the sign of switching,
// and K and Q in the poles' units scaled to Q = 0.05 at full current.
TEST_P(Parameters, TakeTheStrengthsFromTheExperiment)
{
    const ParameterCase& c = GetParam();
    const InductionExperiment experiment(c.settings);
    const double t = c.tInTau * experiment.Tau();
    const FieldParameters params = FieldParametersAt(experiment, t, c.start, RingFieldStrength::ToScale);
    EXPECT_EQ(params.LastStartIndex, c.lastStartIndex);
    EXPECT_EQ(params.RingWeight, c.ringWeight);
    EXPECT_EQ(params.PassCount, c.passCount);
    EXPECT_EQ(params.DbDtFactor, 1.0);
    EXPECT_EQ(params.CurrentSign, c.settings.SwitchOn ? -1 : +1);
    EXPECT_NEAR(static_cast<double>(params.MagnetShift), 0.032 - c.settings.MagnetPosition / 1000.0, 1e-17);
    const double expectedQ = 0.05 * experiment.CoilCurrent(t);
    const double expectedK = 0.05 / 100 * 0.05 * std::abs(experiment.RingCurrent(t)) / 3;
    EXPECT_NEAR(static_cast<double>(params.PoleStrength), expectedQ, 1e-12 * expectedQ);
    EXPECT_NEAR(static_cast<double>(params.RingCurrentFactor), expectedK, 1e-12 * expectedK);
}

constexpr auto Magnet = StartPoints::Electromagnet;
constexpr auto Ring = StartPoints::Ring;

INSTANTIATE_TEST_SUITE_P(
    InstantPicture, Parameters,
    testing::Values(
        ParameterCase{"MagnetSetOn", {true, true, false, 40, RingMaterial::Aluminium}, Magnet, 0.186, 31, 1, 1},
        ParameterCase{"MagnetSetOffReversed", {false, false, true, 0, RingMaterial::Copper}, Magnet, 2.0, 31, 1, 1},
        ParameterCase{"RingSetOn", {true, false, false, 40, RingMaterial::ColdAluminium}, Ring, 0.5, 15, 1, 2},
        ParameterCase{"RingSetOffFar", {false, true, false, 100, RingMaterial::Superconducting}, Ring, 5.0, 8, 1, 2},
        ParameterCase{"RingSetRoundsUp", {true, true, false, 29, RingMaterial::Aluminium}, Ring, 1.0, 17, 1, 2}),
    test::CaseName{});

// Switching on, ring and magnet start from nothing together; the picture at
// t = 0 is the one they tend to, with the ratio a |G| / (3 L) of the first instants.
TEST(InstantPicture, StartsFromTheLimitOfTheFirstInstants)
{
    for (const int position : {0, 40, 100}) {
        const InductionExperiment experiment({true, true, false, position, RingMaterial::Copper});
        const FieldParameters start = FieldParametersAt(experiment, 0, Magnet, RingFieldStrength::ToScale);
        const FieldParameters soon = FieldParametersAt(experiment, 1e-9, Magnet, RingFieldStrength::ToScale);
        const auto ratio = [](const FieldParameters& p) {
            return static_cast<double>(p.RingCurrentFactor / p.PoleStrength);
        };
        const double limit = 0.05 * std::abs(experiment.Coupling().flux) / (3 * experiment.Circuit().inductance);
        EXPECT_NEAR(ratio(start), limit, 1e-12 * limit) << position;
        EXPECT_NEAR(ratio(soon), limit, 1e-6 * limit) << position;
        EXPECT_GT(start.PoleStrength, 1e-12L);
    }
}

// The cut ring has no current to show at any instant: its strength stays at
// the floor, a billionth or less of the magnet's.
TEST(InstantPicture, SlottedRingStaysAtTheFloor)
{
    for (const bool on : {true, false}) {
        const InductionExperiment experiment({on, true, false, 40, RingMaterial::Slotted});
        for (const double t : {0.0, 0.002, 0.05}) {
            const FieldParameters params = FieldParametersAt(experiment, t, Ring, RingFieldStrength::ToScale);
            EXPECT_EQ(params.RingCurrentFactor, DeriveFieldParameters(SceneSettings{}).RingCurrentFactor);
            EXPECT_GE(params.PoleStrength, 1e6L * params.RingCurrentFactor);
        }
    }
}

struct MarkerCase {
    const char* name;
    bool on;
    bool reversed;
    double tInTau;
    CurrentConvention convention;
    MarkerPair markers;
};

class Markers : public testing::TestWithParam<MarkerCase> {};

// The still pictures' pair for the current's direction, none while the
// current is below 1 % of its peak (at t = 0, and after nine time constants
// of aluminium's coil, when it has fallen to e^-9 of its start).
TEST_P(Markers, FollowTheCurrent)
{
    const MarkerCase& c = GetParam();
    const InductionExperiment experiment({c.on, true, c.reversed, 40, RingMaterial::Aluminium});
    EXPECT_EQ(MarkersAt(experiment, c.tInTau * experiment.Tau(), c.convention), c.markers);
}

constexpr auto Electrons = CurrentConvention::ElectronFlow;
constexpr auto Conventional = CurrentConvention::Conventional;

INSTANTIATE_TEST_SUITE_P(
    InstantPicture, Markers,
    testing::Values(MarkerCase{"OnAtPeak", true, false, 0.186, Electrons, MarkerPair::CrossOnTop},
                    MarkerCase{"OnAtPeakConventional", true, false, 0.186, Conventional, MarkerPair::DotOnTop},
                    MarkerCase{"OnReversed", true, true, 1.0, Electrons, MarkerPair::DotOnTop},
                    MarkerCase{"OffAtPeak", false, false, 0.186, Electrons, MarkerPair::DotOnTop},
                    MarkerCase{"OffReversedLate", false, true, 4.0, Electrons, MarkerPair::CrossOnTop},
                    MarkerCase{"NoneAtTheStart", true, false, 0.0, Electrons, MarkerPair::None},
                    MarkerCase{"NoneOnceFaded", false, false, 9.0, Electrons, MarkerPair::None}),
    test::CaseName{});

TEST(InstantPicture, MarkersVanishBelowOnePercentOfThePeak)
{
    const InductionExperiment experiment({true, true, false, 40, RingMaterial::Aluminium});
    const double peak = experiment.RingCurrent(experiment.PeakTime());
    // After the peak the current falls as e^(-t/tau); find where it crosses 1 %.
    double t = experiment.PeakTime();
    while (experiment.RingCurrent(t) >= 0.01 * peak) {
        t += 1e-6;
    }
    EXPECT_EQ(MarkersAt(experiment, t - 2e-6, Electrons), MarkerPair::CrossOnTop);
    EXPECT_EQ(MarkersAt(experiment, t, Electrons), MarkerPair::None);
}

struct PictureCase {
    const char* name;
    ExperimentSettings settings;
    PictureLook look;
    double t;
};

class Picture : public testing::TestWithParam<PictureCase> {};

// The picture at an instant is the one the tracer draws, line after line,
// from the still fields-added row given the same K, Q, sign and intensity, whatever the
// polarity; and not the still picture itself.
TEST_P(Picture, IsTheRunOfTheSameStrengths)
{
    const PictureCase& c = GetParam();
    const InductionExperiment experiment(c.settings);
    const InstantPicture instant = PictureAt(experiment, c.t, c.look);

    SceneSettings still;
    still.StartSet = c.look.StartSet;
    still.AddFields = true;
    still.SwitchOn = c.settings.SwitchOn;
    still.MagnetPosition = c.settings.MagnetPosition;
    still.ColorMode = c.look.ColorMode;
    still.BlackBackground = c.look.BlackBackground;
    // K and Q to the last bit, on which the lines near a null of the field
    // depend; that they follow the experiment is checked above.
    RunSetup expected = SetupFor(still);
    expected.params.RingCurrentFactor = instant.setup.params.RingCurrentFactor;
    expected.params.PoleStrength = instant.setup.params.PoleStrength;
    expected.params.DbDtFactor = 1.0;
    expected.params.LineIntensity = instant.setup.params.LineIntensity;
    EXPECT_EQ(instant.setup.settings.SwitchOn, still.SwitchOn);
    EXPECT_EQ(instant.setup.params.CurrentSign, expected.params.CurrentSign);

    Raster traced;
    FieldLineTracer tracer;
    tracer.Start(expected);
    tracer.Advance(LONG_MAX, traced);
    Raster drawn;
    DrawRun(instant.setup, drawn, 2);
    EXPECT_TRUE(test::SameRaster(drawn, traced));

    Raster stillPicture;
    DrawRun(still, stillPicture, 2);
    EXPECT_FALSE(drawn == stillPicture);
}

INSTANTIATE_TEST_SUITE_P(InstantPicture, Picture,
                         testing::Values(PictureCase{"RingSetAtThePeakOfSwitchingOn",
                                                     {true, true, false, 40, RingMaterial::Aluminium},
                                                     {Ring, ColorScheme::GreyLevels, false, Electrons},
                                                     1.86e-3},
                                         PictureCase{"MagnetSetSwitchingOffReversed",
                                                     {false, false, true, 20, RingMaterial::Copper},
                                                     {Magnet, ColorScheme::TwoColors, true, Conventional},
                                                     3e-3}),
                         test::CaseName{});

struct PeriodCase {
    const char* name;
    bool reversed;
    double degrees; // omega t in the tenth period of 50 Hz
    int loopSign;   // -1: the ring opposes the magnet
    bool polesReversed;
    MarkerPair markers;
};

class AlternatingPicture : public testing::TestWithParam<PeriodCase> {};

// Through a period of 50 Hz on the held aluminium ring, whose current lags
// the coil's by 90 deg + 11.2 deg: the loops take -sign(I q), the poles'
// labels the sign of q, the markers the sign of I. At 95 deg the lag still
// keeps the ring repelling, where a resistive ring would already attract.
TEST_P(AlternatingPicture, TakesItsSignsFromTheInstant)
{
    const PeriodCase& c = GetParam();
    ExperimentSettings settings;
    settings.Drive = CoilDrive::Alternating;
    settings.Reversed = c.reversed;
    const InductionExperiment experiment(settings);
    const double t = 0.18 + c.degrees / 360 / 50;
    const InstantPicture picture = PictureAt(experiment, t, {Ring, ColorScheme::GreyLevels, false, Electrons});
    EXPECT_EQ(picture.setup.params.CurrentSign, c.loopSign);
    EXPECT_EQ(picture.setup.settings.Reversed, c.polesReversed);
    EXPECT_EQ(picture.markers, c.markers);
}

INSTANTIATE_TEST_SUITE_P(
    InstantPicture, AlternatingPicture,
    testing::Values(PeriodCase{"Rising", false, 45, -1, false, MarkerPair::CrossOnTop},
                    PeriodCase{"LaggingPastTheCrest", false, 95, -1, false, MarkerPair::CrossOnTop},
                    PeriodCase{"Falling", false, 135, +1, false, MarkerPair::DotOnTop},
                    PeriodCase{"RisingNegative", false, 225, -1, true, MarkerPair::DotOnTop},
                    PeriodCase{"FallingNegative", false, 315, +1, true, MarkerPair::CrossOnTop},
                    PeriodCase{"ReversedRising", true, 45, -1, true, MarkerPair::DotOnTop},
                    PeriodCase{"ReversedFallingNegative", true, 315, +1, false, MarkerPair::DotOnTop}),
    test::CaseName{});

// Under alternating current the main window's switching means nothing: the
// picture, the rule of the ring's plane included, follows the loops' sign.
TEST(InstantPicture, AlternatingCurrentIgnoresTheSwitching)
{
    for (const double degrees : {45.0, 135.0, 225.0, 315.0}) {
        const double t = 0.18 + degrees / 360 / 50;
        ExperimentSettings on;
        on.Drive = CoilDrive::Alternating;
        ExperimentSettings off = on;
        off.SwitchOn = false;
        const RunSetup a = PictureAt(InductionExperiment(on), t, {Ring}).setup;
        const RunSetup b = PictureAt(InductionExperiment(off), t, {Ring}).setup;
        EXPECT_EQ(a.settings, b.settings) << degrees;
        EXPECT_EQ(a.params, b.params) << degrees;
        EXPECT_EQ(a.settings.SwitchOn, a.params.CurrentSign < 0) << degrees;
    }
}

// ---- How faint the plain colours are, and how strong the ring's field is drawn.

struct Moment {
    bool switchOn;
    CoilDrive drive;
    double t; // s
};

// Instants from full current to almost none, switching on and off and under
// alternating current.
constexpr std::array Moments{
    Moment{false, CoilDrive::Direct, 0},         Moment{false, CoilDrive::Direct, 1e-3},
    Moment{false, CoilDrive::Direct, 5e-3},      Moment{false, CoilDrive::Direct, 30e-3},
    Moment{false, CoilDrive::Direct, 0.1},       Moment{true, CoilDrive::Direct, 0},
    Moment{true, CoilDrive::Direct, 1.86e-3},    Moment{true, CoilDrive::Direct, 20e-3},
    Moment{true, CoilDrive::Direct, 0.1},        Moment{true, CoilDrive::Alternating, 2.5e-3},
    Moment{true, CoilDrive::Alternating, 10e-3}, Moment{true, CoilDrive::Alternating, 13e-3},
};

InductionExperiment ExperimentAt(const Moment& m, RingMaterial ring = RingMaterial::Aluminium)
{
    ExperimentSettings settings;
    settings.SwitchOn = m.switchOn;
    settings.Drive = m.drive;
    settings.Ring = ring;
    return InductionExperiment(settings);
}

// In one colour and two colours the lines grow fainter with the coil current,
// and at full current keep the still pictures' colour; grey levels shade by
// the field themselves.
TEST(InstantPicture, PlainLinesFadeWithTheCoilCurrent)
{
    for (const ColorScheme colouring : {ColorScheme::Single, ColorScheme::TwoColors, ColorScheme::GreyLevels}) {
        std::vector<std::pair<double, double>> shares; // |i|, intensity
        for (const Moment& m : Moments) {
            const InductionExperiment experiment = ExperimentAt(m);
            const double current = std::abs(experiment.PoleStrength(m.t)) / FullPoleStrength;
            shares.emplace_back(current, LineIntensityAt(experiment, m.t, colouring));
        }
        std::sort(shares.begin(), shares.end());
        for (std::size_t i = 1; i < shares.size(); ++i) {
            const bool plain = colouring != ColorScheme::GreyLevels;
            if (plain && shares[i].first > shares[i - 1].first + 1e-6) {
                EXPECT_GT(shares[i].second, shares[i - 1].second) << shares[i].first;
            }
            EXPECT_GE(shares[i].second, shares[i - 1].second) << shares[i].first;
        }
        EXPECT_EQ(shares.back().first, 1.0);
        EXPECT_EQ(shares.back().second, 1.0);
        // 100 ms after switching off, 0.005 % of the current: no longer full current.
        const double late = LineIntensityAt(ExperimentAt(Moments[4]), 0.1, colouring);
        EXPECT_NEAR(late, colouring == ColorScheme::GreyLevels ? 1.0 : 0.2, 1e-4) << static_cast<int>(colouring);
    }
}

struct FadeCase {
    const char* name;
    ColorScheme colouring;
    StartPoints start;
    bool black;
    double intensity;
    Color expected;
};

class FadedColour : public testing::TestWithParam<FadeCase> {};

// c = b + s (l - b) per channel, rounded: the line colour over its background.
TEST_P(FadedColour, LiesBetweenLineAndBackground)
{
    const FadeCase& c = GetParam();
    SceneSettings settings;
    settings.ColorMode = c.colouring;
    settings.StartSet = c.start;
    settings.BlackBackground = c.black;
    EXPECT_EQ(FadedLineColor(settings, c.intensity), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    InstantPicture, FadedColour,
    testing::Values(FadeCase{"GreyAtFullCurrent", ColorScheme::Single, Magnet, false, 1.0, MidGrey},
                    FadeCase{"GreyHalfOnWhite", ColorScheme::Single, Ring, false, 0.5, GreyLevel(192)},
                    FadeCase{"RedHalfOnBlack", ColorScheme::TwoColors, Ring, true, 0.5, 0x000080},
                    FadeCase{"BlueFaintOnBlack", ColorScheme::TwoColors, Magnet, true, 0.2, 0x331A0D},
                    FadeCase{"BlueFaintOnWhite", ColorScheme::TwoColors, Magnet, false, 0.2, 0xFFCCCC}),
    test::CaseName{});

// The picture 100 ms after switching off in one colour: every line pixel in
// the faint grey, where full current draws mid grey.
TEST(InstantPicture, OneColourLongAfterSwitchingOffIsFaint)
{
    const InductionExperiment experiment = ExperimentAt(Moments[0]);
    const PictureLook look{Magnet, ColorScheme::Single, false, Electrons};
    for (const auto& [t, colour] : {std::pair{0.0, MidGrey}, std::pair{0.1, GreyLevel(230)}}) {
        Raster drawn;
        DrawRun(PictureAt(experiment, t, look).setup, drawn, 2);
        long lines = 0;
        for (int y = 0; y < AreaHeight; ++y) {
            for (int x = 0; x < AreaWidth; ++x) {
                if (drawn.Plotted(x, y)) {
                    ++lines;
                    ASSERT_EQ(drawn.At(x, y), colour) << t << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(lines, 1000);
    }
}

struct RingFieldCase {
    const char* name;
    ExperimentSettings settings;
    double t; // s
};

class RingFieldChoice : public testing::TestWithParam<RingFieldCase> {};

// As in the still pictures, K/Q is the still picture's K F / Q at the
// picture's position times the ring current's course |I(t)| / |I_peak|.
// Poles, sign and geometry stay those to scale.
TEST_P(RingFieldChoice, AsInTheStillPicturesFollowsTheRingCurrent)
{
    const RingFieldCase& c = GetParam();
    const InductionExperiment experiment(c.settings);
    const FieldParameters scale = FieldParametersAt(experiment, c.t, Magnet, RingFieldStrength::ToScale);
    const FieldParameters still = FieldParametersAt(experiment, c.t, Magnet, RingFieldStrength::AsInStillPictures);
    EXPECT_EQ(still.PoleStrength, scale.PoleStrength);
    EXPECT_EQ(still.CurrentSign, scale.CurrentSign);
    EXPECT_EQ(still.MagnetShift, scale.MagnetShift);
    const double peak = std::abs(experiment.RingCurrent(experiment.PeakTime()));
    if (peak == 0 || experiment.RingCurrent(c.t) == 0) {
        EXPECT_EQ(still.RingCurrentFactor, Constant<long double>(x87::Literal1e_15)); // the still pictures' floor
        return;
    }
    const int position = PictureAt(experiment, c.t, {}).setup.settings.MagnetPosition;
    const double stillRatio = 0.03 * (1 - position / 125.0) * (c.settings.LargeDbDt ? 1.0 : 0.5) / 0.05;
    const double expected = stillRatio * std::abs(experiment.RingCurrent(c.t)) / peak;
    const double ratio = static_cast<double>(still.RingCurrentFactor / still.PoleStrength);
    EXPECT_NEAR(ratio, expected, 1e-12 * expected);
}

ExperimentSettings Course(bool on, RingMaterial ring, CoilDrive drive = CoilDrive::Direct, bool free = false,
                          bool large = true)
{
    ExperimentSettings settings;
    settings.SwitchOn = on;
    settings.LargeDbDt = large;
    settings.Ring = ring;
    settings.Drive = drive;
    settings.RingFree = free;
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    InstantPicture, RingFieldChoice,
    testing::Values(
        RingFieldCase{"AluminiumAtTheSwitching", Course(true, RingMaterial::Aluminium), 0},
        RingFieldCase{"AluminiumAtItsPeak", Course(true, RingMaterial::Aluminium), 1.86e-3},
        RingFieldCase{"AluminiumLate", Course(true, RingMaterial::Aluminium), 20e-3},
        RingFieldCase{"CopperSwitchingOff", Course(false, RingMaterial::Copper), 1e-3},
        RingFieldCase{"ColdLongAfterSwitchingOff", Course(false, RingMaterial::ColdAluminium), 0.1},
        RingFieldCase{"SuperconductingSlowly",
                      Course(true, RingMaterial::Superconducting, CoilDrive::Direct, false, false), 50e-3},
        RingFieldCase{"SuperconductingSwitchingOff", Course(false, RingMaterial::Superconducting), 10e-3},
        RingFieldCase{"Slotted", Course(true, RingMaterial::Slotted), 5e-3},
        RingFieldCase{"AluminiumAlternating", Course(true, RingMaterial::Aluminium, CoilDrive::Alternating), 12.5e-3},
        RingFieldCase{"AluminiumAtTheMainsStart", Course(true, RingMaterial::Aluminium, CoilDrive::Alternating), 0},
        RingFieldCase{"ColdSwingingAway", Course(true, RingMaterial::ColdAluminium, CoilDrive::Direct, true), 0.43}),
    test::CaseName{});

// At the ring current's peak the ratio is the still picture's, K/Q = 0.0204 /
// 0.05 at 40 mm and "groß", whatever the ring's current to scale; to scale it
// is 30 times smaller for copper switching off.
TEST(InstantPicture, TheRingsPeakIsTheStillPicturesRatio)
{
    const InductionExperiment experiment(Course(false, RingMaterial::Copper));
    const double peak = experiment.PeakTime();
    const FieldParameters still = FieldParametersAt(experiment, peak, Ring, RingFieldStrength::AsInStillPictures);
    const FieldParameters scale = FieldParametersAt(experiment, peak, Ring, RingFieldStrength::ToScale);
    EXPECT_NEAR(static_cast<double>(still.RingCurrentFactor / still.PoleStrength), 0.0204 / 0.05, 1e-12);
    EXPECT_GT(still.RingCurrentFactor / scale.RingCurrentFactor, 30);
}

// The free ring is drawn where it is: the picture in its frame has the
// magnet at p + 1000 x, to the millimetre, no farther than the slider goes.
TEST(InstantPicture, FollowsTheFreeRing)
{
    ExperimentSettings cold;
    cold.Ring = RingMaterial::ColdAluminium;
    cold.RingFree = true;
    const InductionExperiment swinging(cold);
    EXPECT_EQ(PictureAt(swinging, 0.43, {}).setup.settings.MagnetPosition, 79);
    EXPECT_NEAR(static_cast<double>(FieldParametersAt(swinging, 0.43, Magnet, RingFieldStrength::ToScale).MagnetShift),
                0.032 - 0.079, 1e-15);
    EXPECT_EQ(PictureAt(swinging, 0, {}).setup.settings.MagnetPosition, 40);
    cold.Drive = CoilDrive::Alternating;
    EXPECT_EQ(PictureAt(InductionExperiment(cold), 1.6, {}).setup.settings.MagnetPosition, 100);
}

// The run of an instant is that of its own course, whichever course was
// drawn before: alternating current, the free ring, and back.
TEST(InstantPicture, SetupOfTakesTheInstantsCourse)
{
    SceneSettings scene;
    scene.StartSet = Ring;
    const auto expected = [&](const Instant& instant) {
        ExperimentSettings course = ExperimentFrom(scene, instant.ring);
        course.Drive = instant.drive;
        course.Frequency = instant.frequency;
        course.RingFree = instant.ringFree;
        return PictureAt(InductionExperiment(course), instant.time, {Ring}).setup;
    };
    const Instant alternating{RingMaterial::Copper, 0.0137, CoilDrive::Alternating, 50, false};
    const Instant free{RingMaterial::Copper, 0.0137, CoilDrive::Direct, 50, true};
    const Instant faster{RingMaterial::Copper, 0.0137, CoilDrive::Alternating, 60, false};
    for (const Instant& instant : {alternating, free, alternating, faster}) {
        const RunSetup setup = SetupOf(scene, instant);
        EXPECT_EQ(setup.params, expected(instant).params) << instant.frequency << instant.ringFree;
        EXPECT_EQ(setup.settings, expected(instant).settings);
    }
    EXPECT_NE(SetupOf(scene, alternating).params, SetupOf(scene, faster).params);
}

} // namespace
} // namespace induktar

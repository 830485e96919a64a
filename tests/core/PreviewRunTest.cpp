// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "drawing/InstantStep.h"
#include "drawing/PreviewRun.h"
#include "drawing/RecordingSurface.h"
#include "picture/Raster.h"
#include "tests/SettingsFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

namespace induktar {
namespace {

// Intersection over union of the plotted pixels.
double Agreement(const Raster& a, const Raster& b)
{
    long both = 0;
    long either = 0;
    for (int py = 0; py < AreaHeight; ++py) {
        for (int px = 0; px < AreaWidth; ++px) {
            both += a.Plotted(px, py) && b.Plotted(px, py) ? 1 : 0;
            either += a.Plotted(px, py) || b.Plotted(px, py) ? 1 : 0;
        }
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

struct PreviewCase {
    const char* name;
    SceneSettings settings;
};

class PreviewCases : public testing::TestWithParam<PreviewCase> {};

// The preview stands in for the run's picture while the slider moves; the
// lines may part from the run's only where rounding decides, never visibly.
TEST_P(PreviewCases, AgreesWithTheRunsPicture)
{
    Raster exact;
    Raster preview;
    const RunSummary run = DrawRun(GetParam().settings, exact, 2);
    const RunSummary previewed = DrawPreview(GetParam().settings, preview, 2);
    EXPECT_GE(Agreement(exact, preview), 0.99);
    EXPECT_EQ(previewed.lines, run.lines);
    EXPECT_FALSE(previewed.abandoned);
}

INSTANTIATE_TEST_SUITE_P(
    PreviewRun, PreviewCases,
    testing::Values(PreviewCase{"SlowestDragAtTheRing", test::SettingsFor(StartPoints::Electromagnet, true, false, 0)},
                    PreviewCase{"SlowestDragHalfway", test::SettingsFor(StartPoints::Electromagnet, true, false, 50)},
                    PreviewCase{"SlowestDragFarOff", test::SettingsFor(StartPoints::Electromagnet, true, false, 100)},
                    PreviewCase{"RingAddedTwoColours",
                                test::SettingsFor(StartPoints::Ring, true, true, 40, ColorScheme::TwoColors)},
                    PreviewCase{"RingAloneOnBlack",
                                test::SettingsFor(StartPoints::Ring, false, true, 70, ColorScheme::GreyLevels, true)}),
    test::CaseName{});

// The preview follows the hand, and the exact picture replaces it where the
// hand rests: the class must see the same lines, colours and ends appear.
struct MovingCase {
    const char* name;
    SceneSettings settings;
    std::optional<InstantStep> instant;
};

class MovingPictures : public testing::TestWithParam<MovingCase> {};

TEST_P(MovingPictures, AreTheExactPictureToTheEye)
{
    const MovingCase& c = GetParam();
    const RunSetup setup = SetupOf(c.settings, c.instant);
    Raster exact;
    Raster preview;
    const RunSummary run = DrawRun(setup, exact, 2);
    const RunSummary previewed = DrawPreview(setup, preview, 2);
    long both = 0;
    long sameColour = 0;
    for (int py = 0; py < AreaHeight; ++py) {
        for (int px = 0; px < AreaWidth; ++px) {
            const bool shared = exact.Plotted(px, py) && preview.Plotted(px, py);
            both += shared ? 1 : 0;
            sameColour += shared && exact.At(px, py) == preview.At(px, py) ? 1 : 0;
        }
    }
    ASSERT_GT(exact.PlottedCount(), 1000);
    EXPECT_GE(static_cast<double>(both) / static_cast<double>(exact.PlottedCount()), 0.98) << "recall";
    EXPECT_GE(static_cast<double>(both) / static_cast<double>(preview.PlottedCount()), 0.98) << "precision";
    EXPECT_GE(static_cast<double>(sameColour) / static_cast<double>(both), 0.98) << "colours";
    EXPECT_EQ(previewed.lines, run.lines);
    EXPECT_EQ(previewed.ends, run.ends);
}

SceneSettings SlowestInstants(bool switchOn, int position, StartPoints start = StartPoints::Electromagnet)
{
    return test::SettingsFor(start, true, switchOn, position, ColorScheme::TwoColors);
}

INSTANTIATE_TEST_SUITE_P(
    PreviewRun, MovingPictures,
    testing::Values(
        MovingCase{"SuperconductingSwitchingOffEarly", SlowestInstants(false, 100),
                   InstantStep{RingMaterial::Superconducting, 19}},
        MovingCase{"SuperconductingSwitchingOffLate", SlowestInstants(false, 100),
                   InstantStep{RingMaterial::Superconducting, 700}},
        MovingCase{"CopperSwitchingOnAtThePeak", SlowestInstants(true, 40), InstantStep{RingMaterial::Copper, 19}},
        MovingCase{"AluminiumSwitchingOnAtTheStart", SlowestInstants(true, 0), InstantStep{RingMaterial::Aluminium, 0}},
        MovingCase{"ColdAluminiumFromTheRing", SlowestInstants(false, 60, StartPoints::Ring),
                   InstantStep{RingMaterial::ColdAluminium, 150}},
        MovingCase{"SlottedAtTheEnd", SlowestInstants(true, 100), InstantStep{RingMaterial::Slotted, 1000}},
        // The steps above draw the ring's field as in the still pictures; this one to scale, in one faint colour.
        MovingCase{"AluminiumOneColourToScale",
                   test::SettingsFor(StartPoints::Ring, true, false, 40, ColorScheme::Single),
                   InstantStep{RingMaterial::Aluminium, 700, CoilDrive::Direct, DefaultDriveFrequency, false,
                               CourseRange::Beginning, RingFieldStrength::ToScale}},
        MovingCase{"StillSlowestDragFarOff", test::SettingsFor(StartPoints::Electromagnet, true, false, 100),
                   std::nullopt},
        MovingCase{"StillRingAlone", test::SettingsFor(StartPoints::Ring, false, true, 70), std::nullopt}),
    test::CaseName{});

// The steps of the line a run traced last, as its surface was told of them.
std::vector<TracedStep> LastLine(const RecordingSurface& recording)
{
    const auto start =
        std::find_if(recording.steps.rbegin(), recording.steps.rend(), [](const TracedStep& s) { return s.firstStep; });
    return {std::prev(start.base()), recording.steps.end()};
}

// The same pixel in the same colour, and the same point to a thousandth of a pixel.
bool SamePoint(const TracedStep& a, const TracedStep& b)
{
    return a.pixel == b.pixel && a.color == b.color && a.plotted == b.plotted && std::abs(a.x - b.x) < 1e-7 &&
           std::abs(a.y - b.y) < 1e-7;
}

struct AxisCase {
    const char* name;
    SceneSettings settings;
    std::optional<InstantStep> instant;
};

class AxisLines : public testing::TestWithParam<AxisCase> {};

// The magnet's last start point lies on the axis (0.013 - 13 * 0.001 is 8.5e-22
// on x87), and so does its line until the field lets it leave. Switching on at
// position 9 the line leaves in double at half the length it has in the run;
// at the slowest instants it keeps to the axis to the area's edge in both,
// and the preview's own double line is taken.
TEST_P(AxisLines, AreTheRunsOwn)
{
    const RunSetup setup = SetupOf(GetParam().settings, GetParam().instant);
    RecordingSurface exact;
    RecordingSurface preview;
    DrawRun(setup, exact, 2);
    DrawPreview(setup, preview, 2);
    const std::vector<TracedStep> run = LastLine(exact);
    const std::vector<TracedStep> previewed = LastLine(preview);
    ASSERT_EQ(previewed.size(), run.size());
    EXPECT_TRUE(std::equal(previewed.begin(), previewed.end(), run.begin(), SamePoint));
    EXPECT_TRUE(StartsOnTheAxis(setup, setup.params.LastStartIndex));
}

INSTANTIATE_TEST_SUITE_P(
    PreviewRun, AxisLines,
    testing::Values(AxisCase{"LeavingTheAxis", test::SettingsFor(StartPoints::Electromagnet, true, true, 9),
                             std::nullopt},
                    AxisCase{"KeepingToTheAxisAtTheSlowestInstant", SlowestInstants(false, 100),
                             InstantStep{RingMaterial::Superconducting, 500}},
                    AxisCase{"KeepingToTheAxisStill", test::SettingsFor(StartPoints::Electromagnet, true, false, 100),
                             std::nullopt}),
    test::CaseName{});

TEST(PreviewRun, GivenUpPaintsNothing)
{
    std::atomic<bool> abandon{true};
    Raster raster;
    const RunSummary summary = DrawPreview(SceneSettings{}, raster, 2, &abandon);
    EXPECT_TRUE(summary.abandoned);
    EXPECT_EQ(raster.PlottedCount(), 0);
}

} // namespace
} // namespace induktar

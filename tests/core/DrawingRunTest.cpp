// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"
#include "PointSequences.h"
#include "RasterComparison.h"
#include "ReferenceTracer.h"
#include "tests/SettingsFor.h"

#include "drawing/FieldLineTracer.h"
#include "drawing/ParallelRun.h"
#include "picture/Raster.h"

#include <gtest/gtest.h>

#include <climits>

namespace induktar {
namespace {

using test::ReferenceLine;

// One row of a whole run: the scene it is drawn in and the shape the run must have, linesPerPass
// lines in each of passes passes, so linesPerPass * passes lines in all.
struct RunCase {
    const char* name;
    StartPoints start;
    bool add;
    bool switchOn;
    bool largeDbDt;
    ColorScheme mode;
    bool black;
    int p;
    int linesPerPass;
    int passes;

    // SettingsFor takes p before mode, black and largeDbDt, not in the order of the fields, so a
    // new field must be passed in SettingsFor's own order.
    SceneSettings Settings() const { return test::SettingsFor(start, add, switchOn, p, mode, black, largeDbDt); }
};

class WholeRun : public testing::TestWithParam<RunCase> {};

// The tracer, driven to the end, makes exactly the calls of the plain reading
// of the rules, line after line in drawing order; the parallel run paints the
// same calls in the same order and names for each line a reason that holds.
TEST_P(WholeRun, MatchesTheReferenceLineByLine)
{
    const RunCase& c = GetParam();
    const SceneSettings settings = c.Settings();
    // The reference gets the last start index, one less than the lines per pass: "RingSetAtStart"
    // passes 15 and 2, so start indices 0 to 15 are traced twice, 32 lines.
    const std::vector<ReferenceLine> reference = test::TraceReferenceRun(settings, c.linesPerPass - 1, c.passes);
    const std::vector<PlottedPoint> expected = test::Concatenated(reference);
    // Every later comparison rests on the reference, so the test stops here if the reference
    // itself plots outside the drawing area.
    ASSERT_TRUE(test::AllInsideArea(expected));

    RecordingSurface traced;
    FieldLineTracer tracer;
    tracer.Start(settings);
    // LONG_MAX as the budget lets one Advance call run the whole drawing; false means nothing is
    // left, and Running must agree.
    EXPECT_FALSE(tracer.Advance(LONG_MAX, traced));
    EXPECT_FALSE(tracer.Running());
    EXPECT_TRUE(test::SameSequence(traced.points, expected));
    // StepsTaken counts the steps of every line of the run, so it is compared with the reference's
    // steps summed over all lines.
    EXPECT_EQ(tracer.StepsTaken(), test::TotalSteps(reference));

    RecordingSurface drawn;
    const RunSummary summary = DrawRun(settings, drawn, 2);
    // SameSequence compares order as well as points, so the parallel run must paint in drawing
    // order, not merely reach the same pixels.
    EXPECT_TRUE(test::SameSequence(drawn.points, expected));
    EXPECT_EQ(summary.lines, c.linesPerPass * c.passes);
    EXPECT_EQ(summary.steps, test::TotalSteps(reference));
    // One ending per line in reference order; asserting the sizes first keeps the loop below from
    // reading past either vector.
    ASSERT_EQ(summary.ends.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        // A line's ending need not be unique: Allow accepts any reason the reference found to hold
        // for that line.
        EXPECT_TRUE(reference[i].endings.Allow(summary.ends[i]))
            << "line " << i << " ended as " << static_cast<int>(summary.ends[i]);
    }
}

// Short names keep each row of the cases below on one line.
constexpr auto Magnet = StartPoints::Electromagnet;
constexpr auto Ring = StartPoints::Ring;
constexpr auto Grey = ColorScheme::GreyLevels;
constexpr auto Two = ColorScheme::TwoColors;
constexpr auto Single = ColorScheme::Single;

// The number of ring lines follows the magnet position, as the start points in the field line
// tests show: 16 per pass at p 40, 21 at p 0 and 9 at p 100. The magnet set draws 32 lines in one
// pass.
INSTANTIATE_TEST_SUITE_P(
    DrawingRun, WholeRun,
    testing::Values(RunCase{"MagnetSetAtStart", Magnet, false, true, true, Grey, false, 40, 32, 1},
                    RunCase{"MagnetSetAddedSwitchOffAtRing", Magnet, true, false, true, Grey, true, 0, 32, 1},
                    RunCase{"MagnetSetFarSingleColour", Magnet, false, true, false, Single, false, 100, 32, 1},
                    RunCase{"RingSetAtStart", Ring, false, true, true, Grey, false, 40, 16, 2},
                    RunCase{"RingSetSwitchOffTwoColours", Ring, false, false, true, Two, true, 40, 16, 2},
                    RunCase{"RingSetAddedAtRing", Ring, true, true, true, Grey, false, 0, 21, 2},
                    RunCase{"RingSetAddedFarSmallRate", Ring, true, false, false, Grey, true, 100, 9, 2}),
    test::CaseName{});

struct PlaneCase {
    const char* name;
    bool switchOn;
    bool add;
    int p;
};

class RingPlaneRule : public testing::TestWithParam<PlaneCase> {};

// Switching on, a ring line that comes back through the ring's plane from
// left to right ends there and one crossing from right to left goes on;
// switching off, the other way round.
TEST_P(RingPlaneRule, EndsOnlyCrossingsAgainstTheSwitchingDirection)
{
    const PlaneCase& c = GetParam();
    SceneSettings settings;
    settings.StartSet = Ring;
    settings.SwitchOn = c.switchOn;
    settings.AddFields = c.add;
    settings.MagnetPosition = c.p;
    // The parameters are derived once from the settings, as a run does; the last start index comes
    // from them and differs with the magnet position.
    const RunSetup setup{settings, DeriveFieldParameters(settings)};
    const int last = setup.params.LastStartIndex;

    // Counted over both passes and every line: plane crossings that ended their line in the
    // reference, and those the line went on through.
    int ending = 0;
    int goingOn = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int j = 0; j <= last; ++j) {
            const ReferenceLine reference = test::TraceReferenceLine(settings, last, pass, j);
            for (const test::PlaneCrossing& crossing : reference.crossings) {
                (crossing.endedLine ? ending : goingOn) += 1;
            }
            RecordingSurface surface;
            FieldLine line(setup, pass, j);
            // The line is stepped by hand until Step returns false, never cancelled, so it ends
            // only by its own rules.
            while (line.Step(false, surface)) {
            }
            SCOPED_TRACE(testing::Message() << "pass " << pass << " line " << j);
            EXPECT_EQ(line.StepCount(), reference.steps);
            // The line must end at the ring plane exactly when the reference says the plane rule
            // ended it, with the same number of steps.
            EXPECT_EQ(line.End() == LineEnd::RingPlane, reference.endings.ringPlane);
        }
    }
    // The case must show both kinds of crossing.
    EXPECT_GT(ending, 0);
    EXPECT_GT(goingOn, 0);
}

// Two rows without added fields at p 40; the added rows take p 0 and 100, one for each switching
// direction.
INSTANTIATE_TEST_SUITE_P(DrawingRun, RingPlaneRule,
                         testing::Values(PlaneCase{"SwitchOn", true, false, 40},
                                         PlaneCase{"SwitchOff", false, false, 40},
                                         PlaneCase{"AddedSwitchOn", true, true, 0},
                                         PlaneCase{"AddedSwitchOff", false, true, 100}),
                         test::CaseName{});

// Reversing the polarity with added fields, switching off at p 70, must leave the raster pixel for
// pixel the same for both start sets.
TEST(DrawingRun, ReversedPolarityDrawsTheSamePicture)
{
    for (const StartPoints start : {Magnet, Ring}) {
        SceneSettings plain;
        plain.StartSet = start;
        plain.AddFields = true;
        plain.SwitchOn = false;
        plain.MagnetPosition = 70;
        SceneSettings reversed = plain;
        reversed.Reversed = true;
        Raster a;
        Raster b;
        DrawRun(plain, a, 2);
        DrawRun(reversed, b, 2);
        // The floor on plotted pixels keeps two empty rasters from passing as equal.
        EXPECT_GT(a.PlottedCount(), 1000);
        EXPECT_TRUE(test::SameRaster(b, a)) << "start set " << static_cast<int>(start);
    }
}

} // namespace
} // namespace induktar

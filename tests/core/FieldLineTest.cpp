// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"
#include "PointSequences.h"
#include "ReferenceTracer.h"
#include "tests/SettingsFor.h"

#include "drawing/FieldLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace induktar {
namespace {

// Keeps the case rows short; colour, background and dB/dt stay as SettingsFor sets them.
SceneSettings Settings(StartPoints start, bool add, bool switchOn, int p)
{
    return test::SettingsFor(start, add, switchOn, p);
}

struct StartCase {
    const char* name;
    SceneSettings settings;
    int startIndex;
    long double x;
    long double y;
};

class StartPointCases : public testing::TestWithParam<StartCase> {};

TEST_P(StartPointCases, LieOnTheRingPlaneOrAlongTheBody)
{
    const StartCase& c = GetParam();
    const StartPoint p = StartPointOf(SetupFor(c.settings), c.startIndex);
    // An absolute tolerance of 1e-17 is about one double step at values near 0.045, so the long
    // double start points must match to double precision.
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(c.x), 1e-17);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(c.y), 1e-17);
}

INSTANTIATE_TEST_SUITE_P(
    FieldLine, StartPointCases,
    testing::Values(
        StartCase{"RingAxis", Settings(StartPoints::Ring, false, true, 40), 0, 0, 0},
        StartCase{"RingThird", Settings(StartPoints::Ring, false, true, 40), 5, 0, 0.015L},
        StartCase{"RingLastIsInsideTheWire", Settings(StartPoints::Ring, true, false, 40), 15, 0, 0.045L},
        StartCase{"RingFarMagnetHalfway", Settings(StartPoints::Ring, false, true, 100), 4, 0, 0.0225L},
        StartCase{"RingNearMagnetLast", Settings(StartPoints::Ring, false, true, 0), 20, 0, 0.045L},
        StartCase{"MagnetFirstAlongLowerEdge", Settings(StartPoints::Electromagnet, false, true, 40), 0, 0.058L,
                  0.013L},
        StartCase{"MagnetLowerEdgeAtFace", Settings(StartPoints::Electromagnet, false, true, 40), 18, 0.040L, 0.013L},
        StartCase{"MagnetFirstUpTheFace", Settings(StartPoints::Electromagnet, false, true, 40), 19, 0.040L, 0.012L},
        StartCase{"MagnetOnTheAxis", Settings(StartPoints::Electromagnet, false, true, 40), 31, 0.040L, 0},
        StartCase{"MagnetAtRingLowerEdge", Settings(StartPoints::Electromagnet, true, true, 0), 0, 0.018L, 0.013L},
        StartCase{"MagnetAtRingFace", Settings(StartPoints::Electromagnet, true, true, 0), 25, 0, 0.006L}),
    test::CaseName{});

TEST(FieldLine, RingLineIsNeverEndedByTheRingPlaneAtItsFirstStep)
{
    // The line starts on the plane, so the step leaves from x = 0 exactly.
    for (const bool on : {true, false}) {
        for (const bool add : {false, true}) {
            for (const int p : {0, 40, 100}) {
                const RunSetup setup = SetupFor(Settings(StartPoints::Ring, add, on, p));
                for (int pass = 1; pass <= 2; ++pass) {
                    // Every start index of both passes, for both switching directions, with and
                    // without added fields, at three magnet positions.
                    for (int j = 0; j <= setup.params.LastStartIndex; ++j) {
                        SCOPED_TRACE(testing::Message()
                                     << "on " << on << " add " << add << " p " << p << " pass " << pass << " j " << j);
                        RecordingSurface surface;
                        FieldLine line(setup, pass, j);
                        EXPECT_TRUE(line.Step(false, surface));
                        EXPECT_EQ(line.End(), LineEnd::Running);
                        // The first step plots one point for index 0, which starts on the axis,
                        // and a point with its mirror for every other index.
                        EXPECT_EQ(surface.points.size(), j == 0 ? 1U : 2U);
                    }
                }
            }
        }
    }
}

struct EnteringCase {
    const char* name;
    int startIndex;
    bool entersAtOnce;
};

class FirstStepIntoTheBody : public testing::TestWithParam<EnteringCase> {};

// Every start point of the program lies on a pixel centre outside the body and
// a step is a fifth of a pixel, so only a magnet that moved after the start
// points were placed can put a first step into the body: the body follows the
// slider, the start points and poles the parameters of the run.
TEST_P(FirstStepIntoTheBody, EndsTheLineWithoutPlotting)
{
    const EnteringCase& c = GetParam();
    RunSetup setup = SetupFor(Settings(StartPoints::Electromagnet, false, true, 40));
    // Only the settings move the magnet, by one; the parameters stay those derived at p 40, so the
    // start points keep their places next to a body that has moved.
    setup.settings.MagnetPosition = 39;
    RecordingSurface surface;
    FieldLine line(setup, 1, c.startIndex);
    if (c.entersAtOnce) {
        // A first step into the body ends the line at once: the step is counted but nothing is
        // plotted, and later calls go on returning false and plot nothing.
        EXPECT_FALSE(line.Step(false, surface));
        EXPECT_EQ(line.End(), LineEnd::EnteredMagnet);
        EXPECT_EQ(line.StepCount(), 1);
        EXPECT_TRUE(surface.points.empty());
        EXPECT_FALSE(line.Step(false, surface));
        EXPECT_TRUE(surface.points.empty());
    } else {
        // Index 3 on the lower edge is not reached by the moved body, so it takes a plain step and
        // plots a point with its mirror.
        EXPECT_TRUE(line.Step(false, surface));
        EXPECT_EQ(surface.points.size(), 2U);
    }
}

INSTANTIATE_TEST_SUITE_P(FieldLine, FirstStepIntoTheBody,
                         testing::Values(EnteringCase{"UpTheFace", 25, true}, EnteringCase{"TopOfTheFace", 19, true},
                                         EnteringCase{"OnTheAxis", 31, true},
                                         EnteringCase{"LowerEdgeIsBelowTheBand", 3, false}),
                         test::CaseName{});

TEST(FieldLine, PointsOnTheAxisArePlottedOnce)
{
    // Start 31 sits on the axis at the face; the line runs left along row 320.
    const RunSetup setup = SetupFor(Settings(StartPoints::Electromagnet, false, true, 40));
    RecordingSurface surface;
    FieldLine line(setup, 1, 31);
    int axisSteps = 0;
    bool running = true;
    while (running) {
        const std::size_t before = surface.points.size();
        running = line.Step(false, surface);
        const std::vector<PlottedPoint> step = test::Since(surface, before);
        // Row 320 is the axis; a step plotted there has a mirror on the same pixel, so it must
        // plot one point, not two.
        if (!step.empty() && step.front().py == 320) {
            ++axisSteps;
            EXPECT_EQ(step.size(), 1U) << "step " << line.StepCount();
        }
    }
    EXPECT_EQ(line.End(), LineEnd::LeftArea);
    // Every step of this line stays on the axis, and more than 1000 of them show that the line
    // runs a long way before it leaves the area.
    EXPECT_EQ(axisSteps, line.StepCount());
    EXPECT_GT(axisSteps, 1000);
}

TEST(FieldLine, PointsOffTheAxisArePlottedWithTheirMirror)
{
    const RunSetup setup = SetupFor(Settings(StartPoints::Ring, true, false, 40));
    RecordingSurface surface;
    // Pass 2, start index 7, with added fields while switching off, stepped for at most 400 steps
    // or until the line ends.
    FieldLine line(setup, 2, 7);
    for (int i = 0; i < 400 && line.End() == LineEnd::Running; ++i) {
        const std::size_t before = surface.points.size();
        line.Step(false, surface);
        const std::vector<PlottedPoint> step = test::Since(surface, before);
        ASSERT_EQ(step.size(), 2U);
        EXPECT_EQ(step[1].px, step[0].px);
        // The mirror is reflected in the axis row 320: a point in row 300 gets its mirror in row
        // 340, in the same column and colour.
        EXPECT_EQ(step[1].py, 640 - step[0].py);
        EXPECT_EQ(step[1].color, step[0].color);
        EXPECT_EQ(line.LineColor(), step[0].color) << "the grey level becomes the line colour";
    }
}

struct LimitCase {
    const char* name;
    SceneSettings settings;
    int pass;
    int startIndex;
};

class StepLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(StepLimit, EndsALineThatNeverLeavesAfter5601Steps)
{
    const LimitCase& c = GetParam();
    const RunSetup setup = SetupFor(c.settings);
    RecordingSurface surface;
    FieldLine line(setup, c.pass, c.startIndex);
    // The first 5600 steps must all leave the line running, so only the limit can end these lines.
    for (int step = 1; step <= 5600; ++step) {
        ASSERT_TRUE(line.Step(false, surface)) << "ended early at step " << step;
    }
    const std::size_t before = surface.points.size();
    // Step 5601 returns false yet still plots its points before the line ends with StepLimit.
    EXPECT_FALSE(line.Step(false, surface));
    EXPECT_FALSE(test::Since(surface, before).empty()) << "the last step still plots";
    EXPECT_EQ(line.End(), LineEnd::StepLimit);
    EXPECT_EQ(line.StepCount(), 5601);
    const std::size_t after = surface.points.size();
    // Once ended, the line neither plots nor counts further steps.
    EXPECT_FALSE(line.Step(false, surface));
    EXPECT_EQ(surface.points.size(), after);
    EXPECT_EQ(line.StepCount(), 5601);
}

INSTANTIATE_TEST_SUITE_P(
    FieldLine, StepLimit,
    testing::Values(LimitCase{"ClosedLoopOfAddedFields", Settings(StartPoints::Electromagnet, true, false, 0), 1, 4},
                    LimitCase{"NullPointOnTheAxis", Settings(StartPoints::Ring, true, true, 0), 1, 0}),
    test::CaseName{});

TEST(FieldLine, StepThatLeavesTheAreaIsStillPlotted)
{
    // A line that leaves through column 0 still marks that column with its last
    // step; one that leaves through the bottom or the right side reaches only
    // pixels the canvas drops (its last visible mark, the mirror in row 0, comes
    // from the step in row 640 before).
    const RunSetup setup = SetupFor(Settings(StartPoints::Electromagnet, false, true, 40));
    int leftThroughColumnZero = 0;
    int markedRowZero = 0;
    // All 32 magnet start points at p 40, index 31 being the one on the axis.
    for (int j = 0; j <= 31; ++j) {
        RecordingSurface surface;
        FieldLine line(setup, 1, j);
        std::size_t before = 0;
        do {
            before = surface.points.size();
        } while (line.Step(false, surface));
        ASSERT_TRUE(test::AllInsideArea(surface.points)) << "line " << j;
        for (const PlottedPoint& p : surface.points) {
            markedRowZero += p.py == 0 ? 1 : 0;
        }
        if (line.End() != LineEnd::LeftArea) {
            continue;
        }
        const std::vector<PlottedPoint> last = test::Since(surface, before);
        for (const PlottedPoint& p : last) {
            // A line that ends LeftArea and still plots in its last step plots only in column 0.
            EXPECT_EQ(p.px, 0) << "line " << j << " " << p;
        }
        // Only lines whose last step plotted something are counted; a step that reaches only
        // dropped pixels plots nothing.
        leftThroughColumnZero += last.empty() ? 0 : 1;
    }
    EXPECT_GT(leftThroughColumnZero, 0);
    EXPECT_GT(markedRowZero, 0);
}

TEST(FieldLine, CancelledLineTakesItsStepAndEnds)
{
    const RunSetup setup = SetupFor(Settings(StartPoints::Ring, false, true, 40));
    for (const int j : {0, 6, 15}) {
        RecordingSurface plain;
        FieldLine uncancelled(setup, 2, j);
        // The uncancelled line's first step is the reference for what a cancelled first step must
        // plot.
        uncancelled.Step(false, plain);

        RecordingSurface surface;
        FieldLine line(setup, 2, j);
        // Cancelling does not skip the step: it is taken and plotted in full, and only then does
        // the line end as Cancelled.
        EXPECT_FALSE(line.Step(true, surface));
        EXPECT_EQ(line.End(), LineEnd::Cancelled);
        EXPECT_TRUE(test::SameSequence(surface.points, plain.points)) << "line " << j;
        // After cancelling, further calls return false and add no points.
        EXPECT_FALSE(line.Step(false, surface));
        EXPECT_EQ(surface.points.size(), plain.points.size());
    }
}

TEST(FieldLine, CancelEndsALineInTheMiddle)
{
    const RunSetup setup = SetupFor(Settings(StartPoints::Electromagnet, false, true, 40));
    // Start index 10 of pass 1, with last index 31, traced to 300 steps, enough to cover step 251.
    const test::ReferenceLine reference = test::TraceReferenceLine(setup.settings, 31, 1, 10, 300);
    RecordingSurface surface;
    FieldLine line(setup, 1, 10);
    for (int i = 0; i < 250; ++i) {
        ASSERT_TRUE(line.Step(false, surface));
    }
    const std::size_t before = surface.points.size();
    EXPECT_FALSE(line.Step(true, surface));
    EXPECT_EQ(line.End(), LineEnd::Cancelled);
    // After 250 plain steps the cancelled call is step 251, and it must plot exactly that step's
    // points in the reference.
    EXPECT_TRUE(test::SameSequence(test::Since(surface, before), reference.PointsOfStep(251)));
}

struct UndefinedCase {
    const char* name;
    long double ringCurrent;
    long double poleStrength;
};

class UndefinedField : public testing::TestWithParam<UndefinedCase> {};

// The program's own parameters never give such a field; a hand-made run
// setup stands for a point where the field vanishes or overflows.
TEST_P(UndefinedField, EndsTheLineBeforeAnythingIsPlotted)
{
    const UndefinedCase& c = GetParam();
    for (const StartPoints start : {StartPoints::Ring, StartPoints::Electromagnet}) {
        RunSetup setup = SetupFor(Settings(start, true, true, 40));
        // Overriding the derived parameters by hand gives fields the program's own settings never
        // produce.
        setup.params.RingCurrentFactor = c.ringCurrent;
        setup.params.PoleStrength = c.poleStrength;
        for (const int j : {0, 3, 15}) {
            RecordingSurface surface;
            FieldLine line(setup, 1, j);
            // For both start sets and lines on and off the axis, the first Step already ends the
            // line with FieldUndefined, and calls after it plot nothing.
            EXPECT_FALSE(line.Step(false, surface));
            EXPECT_EQ(line.End(), LineEnd::FieldUndefined);
            EXPECT_FALSE(line.Step(false, surface));
            EXPECT_TRUE(surface.points.empty()) << "start set " << static_cast<int>(start) << " line " << j;
        }
    }
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// A zero ring current and zero pole strength make the field vanish; an infinite or NaN value in
// either one makes it overflow or stop being a number.
INSTANTIATE_TEST_SUITE_P(FieldLine, UndefinedField,
                         testing::Values(UndefinedCase{"ZeroField", 0, 0},
                                         UndefinedCase{"InfiniteRingCurrent", Inf, 0.05L},
                                         UndefinedCase{"NaNRingCurrent", NaN, 0.05L},
                                         UndefinedCase{"InfinitePoles", 0.03L, Inf},
                                         UndefinedCase{"NaNPoles", 0.03L, NaN}),
                         test::CaseName{});

} // namespace
} // namespace induktar

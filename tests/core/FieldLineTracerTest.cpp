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

#include <algorithm>
#include <climits>

namespace induktar {
namespace {

using test::ReferenceLine;

// Shortens test::SettingsFor to the four arguments these cases vary; every other setting keeps the
// defaults SettingsFor gives it.
SceneSettings Settings(StartPoints start, bool add, bool switchOn, int p)
{
    return test::SettingsFor(start, add, switchOn, p);
}

// One cancel scenario: the scene to trace and the point in the run at which RequestCancel is
// called.
struct CancelCase {
    const char* name;
    SceneSettings settings;
    int line;          // the line that is being traced when the cancel comes
    int stepsIntoLine; // how far that line has got; kept short of its end
};

// Parameterised over CancelCase; the cases are listed in the INSTANTIATE_TEST_SUITE_P below.
class CancelDuringRun : public testing::TestWithParam<CancelCase> {};

// After the request the current line and every line after it take exactly one
// more step each: the calls are those steps of the reference, nothing else.
TEST_P(CancelDuringRun, EveryRemainingLineTakesExactlyOneStep)
{
    const CancelCase& c = GetParam();
    const FieldParameters params = DeriveFieldParameters(c.settings);
    const int last = params.LastStartIndex;
    // Every start index from 0 to LastStartIndex is traced once per pass. For the ring set at
    // position 40 that is 16 starts in 2 passes, so 32 lines.
    const int lineCount = (last + 1) * params.PassCount;

    std::vector<ReferenceLine> lines;
    long stepsBefore = 0;
    for (int n = 0; n < lineCount; ++n) {
        const int pass = 1 + n / (last + 1);
        lines.push_back(test::TraceReferenceLine(c.settings, last, pass, n % (last + 1), n <= c.line ? INT_MAX : 1));
        // stepsBefore counts only the complete lines before the cancelled one; the part of the
        // current line is added as `into`.
        if (n < c.line) {
            stepsBefore += lines.back().steps;
        }
    }
    const ReferenceLine& current = lines[static_cast<std::size_t>(c.line)];
    // Clamped so that at least one step of the current line is left for after the cancel. For
    // example, 700 asked on a line of 300 steps gives 299.
    const int into = std::min(c.stepsIntoLine, current.steps - 1);
    // Before the cancel: every earlier line in full, then the first `into` steps of the current
    // line.
    std::vector<PlottedPoint> expectedBefore = test::Concatenated({lines.begin(), lines.begin() + c.line});
    for (int step = 1; step <= into; ++step) {
        const std::vector<PlottedPoint> points = current.PointsOfStep(step);
        expectedBefore.insert(expectedBefore.end(), points.begin(), points.end());
    }
    // After the cancel: the current line's next step, then step 1 of each later line, in order.
    std::vector<PlottedPoint> expected = current.PointsOfStep(into + 1);
    for (std::size_t n = static_cast<std::size_t>(c.line) + 1; n < lines.size(); ++n) {
        const std::vector<PlottedPoint> first = lines[n].PointsOfStep(1);
        EXPECT_LE(first.size(), 2U);
        expected.insert(expected.end(), first.begin(), first.end());
    }

    FieldLineTracer tracer;
    tracer.Start(c.settings);
    RecordingSurface before;
    // Advance reports true while the run has work left, so stopping exactly at the cancel point
    // must still report true.
    ASSERT_TRUE(tracer.Advance(stepsBefore + into, before));
    EXPECT_TRUE(test::SameSequence(before.points, expectedBefore));
    tracer.RequestCancel();
    RecordingSurface after;
    EXPECT_FALSE(tracer.Advance(LONG_MAX, after));
    EXPECT_FALSE(tracer.Running());
    EXPECT_EQ(tracer.StepsTaken(), stepsBefore + into + (lineCount - c.line));
    EXPECT_TRUE(test::SameSequence(after.points, expected));
    EXPECT_TRUE(tracer.CancelRequested()) << "the flag stays set until the next run";
}

INSTANTIATE_TEST_SUITE_P(
    FieldLineTracer, CancelDuringRun,
    testing::Values(CancelCase{"MagnetSetBeforeTheFirstStep", Settings(StartPoints::Electromagnet, false, true, 40), 0,
                               0},
                    CancelCase{"MagnetSetAfterOneStep", Settings(StartPoints::Electromagnet, false, true, 40), 0, 1},
                    CancelCase{"MagnetSetMidRun", Settings(StartPoints::Electromagnet, true, false, 0), 12, 700},
                    CancelCase{"RingSetBeforeTheFirstStep", Settings(StartPoints::Ring, false, true, 40), 0, 0},
                    CancelCase{"RingSetAtTheStartOfALine", Settings(StartPoints::Ring, false, true, 40), 5, 0},
                    CancelCase{"RingSetInTheSecondPass", Settings(StartPoints::Ring, true, false, 100), 11, 300},
                    CancelCase{"RingSetOnTheLastLine", Settings(StartPoints::Ring, false, false, 40), 31, 40}),
    test::CaseName{});

// A cancelled run still ends on its first unbounded Advance, and a later Start resets both the
// flag and the step count.
TEST(FieldLineTracer, StartClearsTheCancelRequestAndRunsAgainInFull)
{
    const SceneSettings settings = Settings(StartPoints::Ring, false, true, 100);
    FieldLineTracer tracer;
    tracer.Start(settings);
    tracer.RequestCancel();
    RecordingSurface cancelled;
    EXPECT_FALSE(tracer.Advance(LONG_MAX, cancelled));
    EXPECT_TRUE(tracer.CancelRequested());

    tracer.Start(settings);
    EXPECT_FALSE(tracer.CancelRequested());
    EXPECT_EQ(tracer.StepsTaken(), 0);
    RecordingSurface full;
    EXPECT_FALSE(tracer.Advance(LONG_MAX, full));
    // 8 and 2 match this scene's derived LastStartIndex and PassCount for the ring set at 100.
    const std::vector<ReferenceLine> reference = test::TraceReferenceRun(settings, 8, 2);
    EXPECT_TRUE(test::SameSequence(full.points, test::Concatenated(reference)));
}

// One slice size: the step budget handed to each Advance call.
struct SliceCase {
    const char* name;
    long slice;
};

class SlicedRun : public testing::TestWithParam<SliceCase> {};

// Feeds the run through Advance in slices of the given size and compares the raster with DrawRun's
// single pass over the same settings.
TEST_P(SlicedRun, DrawsWhatTheWholeRunDraws)
{
    const long slice = GetParam().slice;
    for (const SceneSettings& settings :
         {Settings(StartPoints::Ring, false, false, 100), Settings(StartPoints::Electromagnet, true, true, 60)}) {
        Raster whole;
        const RunSummary summary = DrawRun(settings, whole, 2);

        FieldLineTracer tracer;
        tracer.Start(settings);
        Raster sliced;
        long calls = 0;
        long stepsSoFar = 0;
        // Only calls that return true are counted; each of those must have used its whole slice.
        while (tracer.Advance(slice, sliced)) {
            ++calls;
            ASSERT_EQ(tracer.StepsTaken(), stepsSoFar + slice) << "a slice takes its full count while work is left";
            stepsSoFar = tracer.StepsTaken();
        }
        // The final call, which returns false, takes whatever is left, at most one slice.
        EXPECT_LE(tracer.StepsTaken() - stepsSoFar, slice);
        EXPECT_EQ(tracer.StepsTaken(), summary.steps);
        // A call that takes the last step returns false even when it used a full slice. With 98
        // steps and slice 7, 13 calls return true and the 14th ends the run; (98 - 1) / 7 = 13.
        // With LONG_MAX the count is 0.
        EXPECT_EQ(calls, (summary.steps - 1) / slice);
        EXPECT_TRUE(test::SameRaster(sliced, whole)) << "start set " << static_cast<int>(settings.StartSet);
        EXPECT_FALSE(tracer.Advance(slice, sliced)) << "a finished run stays finished";
    }
}

// The sizes run from the smallest useful slice to LONG_MAX, which finishes the run in one call.
INSTANTIATE_TEST_SUITE_P(FieldLineTracer, SlicedRun,
                         testing::Values(SliceCase{"OneStep", 1}, SliceCase{"SevenSteps", 7},
                                         SliceCase{"ThousandSteps", 1000}, SliceCase{"Unbounded", LONG_MAX}),
                         test::CaseName{});

// A fresh tracer is not running. After Start, a zero budget takes no step, plots nothing and
// leaves the run going, so Advance returns true.
TEST(FieldLineTracer, EmptySliceTakesNoStep)
{
    FieldLineTracer tracer;
    EXPECT_FALSE(tracer.Running());
    tracer.Start(Settings(StartPoints::Ring, false, true, 40));
    RecordingSurface surface;
    EXPECT_TRUE(tracer.Advance(0, surface));
    EXPECT_EQ(tracer.StepsTaken(), 0);
    EXPECT_TRUE(surface.points.empty());
    EXPECT_TRUE(tracer.Running());
}

} // namespace
} // namespace induktar

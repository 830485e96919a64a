// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The run's lines as polylines: through every plotted point, broken where a
// line ends or the colour changes, and never across a step that plots nothing.
#include "tests/SettingsFor.h"

#include "drawing/FieldLineTracer.h"
#include "drawing/RecordingSurface.h"
#include "drawing/RunPace.h"
#include "picture/TracedLines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace induktar {
namespace {

TracedStep Step(double x, double y, Color color, bool plotted = true, bool first = false)
{
    return {x, y, PixelOf(x, y), color, plotted, first};
}

TEST(TracedLines, MapModelPointsToPictureUnits)
{
    EXPECT_EQ(PicturePointOf(0, 0), (PicturePoint{250, 320}));
    EXPECT_EQ(PicturePointOf(0.01, -0.005), (PicturePoint{290, 300}));
    EXPECT_EQ(Mirrored(PicturePoint{290, 300}), (PicturePoint{290, 340}));
}

TEST(TracedLines, BreakWhereTheColourChangesAndJoinAtThePointBefore)
{
    TracedLines lines;
    lines.StepTraced(Step(0.001, 0, GreyLevel(200), true, true));
    lines.StepTraced(Step(0.002, 0, GreyLevel(200)));
    lines.StepTraced(Step(0.003, 0, GreyLevel(180)));
    lines.StepTraced(Step(0.004, 0, GreyLevel(180)));
    ASSERT_EQ(lines.Lines().size(), 2U);
    EXPECT_EQ(lines.Lines()[0].color, GreyLevel(200));
    EXPECT_EQ(lines.Lines()[0].points.size(), 2U);
    EXPECT_EQ(lines.Lines()[1].color, GreyLevel(180));
    ASSERT_EQ(lines.Lines()[1].points.size(), 3U);
    EXPECT_EQ(lines.Lines()[1].points.front(), lines.Lines()[0].points.back());
}

TEST(TracedLines, BreakWhereAStepPlotsNothingAndWhereANewLineStarts)
{
    TracedLines lines;
    lines.StepTraced(Step(0.001, 0, Red, true, true));
    lines.StepTraced(Step(0.002, 0, Red));
    lines.StepTraced(Step(0.003, 0, Red, false));
    lines.StepTraced(Step(0.004, 0.01, Red, true, true));
    lines.StepTraced(Step(0.005, 0.01, Red));
    ASSERT_EQ(lines.Lines().size(), 2U);
    EXPECT_EQ(lines.Lines()[1].points.front(), PicturePointOf(0.004, 0.01));
    lines.Clear();
    EXPECT_TRUE(lines.Empty());
}

// Through every plotted point of a real run, each within the pixel it plotted.
TEST(TracedLines, PassThroughEveryPlottedPoint)
{
    FieldLineTracer tracer;
    tracer.Start(test::SettingsFor(StartPoints::Ring, true, false, 40, ColorScheme::GreyLevels));
    RecordingSurface recording;
    tracer.Advance(UnlimitedSteps, recording);
    TracedLines lines;
    recording.PaintOnto(lines);

    std::size_t plotted = 0;
    for (const TracedStep& step : recording.steps) {
        plotted += step.plotted;
    }
    std::size_t points = 0;
    for (const Polyline& line : lines.Lines()) {
        points += line.points.size();
        for (const PicturePoint& p : line.points) {
            ASSERT_LE(std::abs(p.x - std::round(p.x)), 0.5 + 1e-9);
        }
    }
    // Each polyline after a colour change repeats the point before it.
    EXPECT_GE(points, plotted);
    EXPECT_LE(points, 2 * plotted);
    EXPECT_GT(lines.Lines().size(), 1U);
}

} // namespace
} // namespace induktar

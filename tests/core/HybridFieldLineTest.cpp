// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The hybrid line draws what a line traced wholly in X87Float draws: the same
// points, colours and ends, the same steps told to the surface, with or
// without a cancel, whether it replays its double trace or traces again.
#include "CaseName.h"
#include "tests/SettingsFor.h"

#include "drawing/FieldLine.h"
#include "drawing/RecordingSurface.h"
#include "model/GuardedDouble.h"

#include <gtest/gtest.h>

namespace induktar::test {
namespace {

struct CloseCallCase {
    std::string name;
    double a;
    double b;
    bool close;
};

class GuardedComparisons : public testing::TestWithParam<CloseCallCase> {};

TEST_P(GuardedComparisons, FlagOperandsWithinTheMargin)
{
    const CloseCallCase& c = GetParam();
    GuardedDouble::CloseCall() = false;
    const bool less = GuardedDouble(c.a) < GuardedDouble(c.b);
    EXPECT_EQ(less, c.a < c.b) << "the comparison itself is plain double's";
    EXPECT_EQ(GuardedDouble::CloseCall(), c.close);
}

INSTANTIATE_TEST_SUITE_P(GuardedDouble, GuardedComparisons,
                         testing::Values(CloseCallCase{"APixelApart", 319.5, 320.5, false},
                                         CloseCallCase{"NextToAHalf", 0.5 + 1e-9, 0.5, true},
                                         CloseCallCase{"JustOutsideTheMarginBelowOne", 0.5 + 2e-7, 0.5, false},
                                         CloseCallCase{"EqualZeros", 0.0, -0.0, true},
                                         CloseCallCase{"RelativeToLargeOperands", 1e6, 1e6 + 0.05, true},
                                         CloseCallCase{"LargeOperandsApart", 1e6, 1e6 + 1, false}),
                         CaseName{});

enum class Course {
    Replayed,  // the double trace raised no flag
    Retraced,  // it came close to a decision: traced again in X87Float
    OnTheAxis, // in X87Float from the outset
};

struct LineCase {
    std::string name;
    SceneSettings settings;
    int pass;
    int startIndex;
    Course course;
    int cancelAtStep; // 0: never
};

struct Traced {
    RecordingSurface surface;
    LineEnd end = LineEnd::Running;
    int steps = 0;
};

template <class Line>
Traced Trace(Line& line, int cancelAtStep)
{
    Traced out;
    int step = 0;
    while (line.Step(++step == cancelAtStep, out.surface)) {
    }
    out.end = line.End();
    out.steps = line.StepCount();
    return out;
}

class HybridLines : public testing::TestWithParam<LineCase> {};

TEST_P(HybridLines, DrawWhatX87FloatDraws)
{
    const LineCase& c = GetParam();
    const RunSetup setup{c.settings, DeriveFieldParameters(c.settings)};
    BasicFieldLine<X87Float> exact(setup, c.pass, c.startIndex);
    HybridFieldLine hybrid(setup, c.pass, c.startIndex);
    EXPECT_EQ(hybrid.TracedInX87(), c.course == Course::OnTheAxis);

    const Traced expected = Trace(exact, c.cancelAtStep);
    const Traced got = Trace(hybrid, c.cancelAtStep);
    EXPECT_EQ(hybrid.TracedInX87(), c.course != Course::Replayed);
    EXPECT_EQ(got.end, expected.end);
    EXPECT_EQ(got.steps, expected.steps);
    EXPECT_EQ(got.surface.points, expected.surface.points);
    ASSERT_EQ(got.surface.steps.size(), expected.surface.steps.size());
    for (std::size_t i = 0; i < got.surface.steps.size(); ++i) {
        const TracedStep& g = got.surface.steps[i];
        const TracedStep& e = expected.surface.steps[i];
        ASSERT_TRUE(g.pixel == e.pixel && g.color == e.color && g.plotted == e.plotted && g.firstStep == e.firstStep)
            << "step " << i;
        // A replayed double trace holds its points to some 1e-11 pixel (2.5e-15 m) of the x87 ones.
        ASSERT_NEAR(g.x, e.x, 1e-13) << "step " << i;
        ASSERT_NEAR(g.y, e.y, 1e-13) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HybridFieldLine, HybridLines,
    testing::Values(
        LineCase{"DefaultRingLine", SceneSettings{}, 1, 7, Course::Replayed, 0},
        LineCase{"RingLineAgainstTheField", SettingsFor(StartPoints::Ring, true, false, 30), 2, 12, Course::Replayed,
                 0},
        LineCase{"RingAxisLine", SettingsFor(StartPoints::Ring, true, true, 50), 1, 0, Course::OnTheAxis, 0},
        // 0.013 - 13 * 0.001 is 8.5e-22 in x87, not 0: the line leaves the axis where the noise says.
        LineCase{"MagnetAxisLine", SettingsFor(StartPoints::Electromagnet, true, false, 20), 1, 31, Course::OnTheAxis,
                 0},
        LineCase{"MagnetLineInGreyOnBlack",
                 SettingsFor(StartPoints::Electromagnet, false, true, 70, ColorScheme::GreyLevels, true), 1, 4,
                 Course::Replayed, 0},
        LineCase{"RingLineNearADecision", SettingsFor(StartPoints::Ring, false, false, 30), 1, 2, Course::Retraced, 0},
        LineCase{"RetracedLineCancelledMidLine", SettingsFor(StartPoints::Ring, false, false, 30), 2, 6,
                 Course::Retraced, 300},
        LineCase{"CancelledAtTheFirstStep", SceneSettings{}, 1, 7, Course::Replayed, 1},
        LineCase{"CancelledMidLine", SceneSettings{}, 2, 9, Course::Replayed, 120},
        LineCase{"AxisLineCancelledMidLine", SettingsFor(StartPoints::Electromagnet, true, false, 20), 1, 31,
                 Course::OnTheAxis, 40}),
    CaseName{});

} // namespace
} // namespace induktar::test

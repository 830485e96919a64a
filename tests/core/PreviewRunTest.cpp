// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "drawing/PreviewRun.h"
#include "drawing/RecordingSurface.h"
#include "picture/Raster.h"
#include "tests/SettingsFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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

// The steps of the line a run traced last, as its surface was told of them.
std::vector<TracedStep> LastLine(const RecordingSurface& recording)
{
    const auto start =
        std::find_if(recording.steps.rbegin(), recording.steps.rend(), [](const TracedStep& s) { return s.firstStep; });
    return {std::prev(start.base()), recording.steps.end()};
}

bool SamePoint(const TracedStep& a, const TracedStep& b)
{
    return a.x == b.x && a.y == b.y;
}

// The magnet's last start point lies on the axis (0.013 - 13 * 0.001 is 8.5e-22
// on x87), and so does its line until the field lets it leave. In double this
// one leaves at half the length it has in the run.
TEST(PreviewRun, LineFromTheAxisIsTheRunsOwn)
{
    const SceneSettings settings = test::SettingsFor(StartPoints::Electromagnet, true, true, 9);
    RecordingSurface exact;
    RecordingSurface preview;
    DrawRun(settings, exact, 2);
    DrawPreview(settings, preview, 2);
    const std::vector<TracedStep> run = LastLine(exact);
    const std::vector<TracedStep> previewed = LastLine(preview);
    ASSERT_EQ(previewed.size(), run.size());
    EXPECT_TRUE(std::equal(previewed.begin(), previewed.end(), run.begin(), SamePoint));
}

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

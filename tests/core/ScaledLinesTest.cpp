// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// A run traced at several device pixels per pixel: at scale 1 exactly the run's
// own pixels; larger, unbroken lines one device pixel wide, symmetric about the axis.
#include "tests/SettingsFor.h"

#include "drawing/ParallelRun.h"
#include "picture/Raster.h"
#include "picture/ScaledLines.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace induktar {
namespace {

// The device pixels a surface was given, without their colours.
class DeviceSet final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color /*color*/) override { pixels.insert({px, py}); }
    bool Has(int px, int py) const { return pixels.contains({px, py}); }

    std::set<std::pair<int, int>> pixels;
};

const SceneSettings TwoColoursAdded = test::SettingsFor(StartPoints::Ring, true, true, 40, ColorScheme::TwoColors);

TEST(ScaledLines, AtScaleOneAreTheRunsPixels)
{
    for (const SceneSettings& settings : {TwoColoursAdded, test::SettingsFor(StartPoints::Electromagnet, false, false,
                                                                             0, ColorScheme::GreyLevels, true)}) {
        Raster plain;
        DrawRun(settings, plain, 2);
        Raster scaled;
        ScaledLines lines(1.0, scaled);
        DrawRun(settings, lines, 2);
        EXPECT_TRUE(scaled == plain);
    }
}

struct Scaled {
    DeviceSet device;
    int width;
    int height;
};

Scaled Trace(const SceneSettings& settings, int scale)
{
    Scaled result{{}, 0, 0};
    ScaledLines lines(scale, result.device);
    DrawRun(settings, lines, 2);
    result.width = lines.Width();
    result.height = lines.Height();
    return result;
}

class ScaledLinesAtScale : public testing::TestWithParam<int> {};

TEST_P(ScaledLinesAtScale, CoverTheDeviceArea)
{
    const int scale = GetParam();
    const Scaled traced = Trace(TwoColoursAdded, scale);
    EXPECT_EQ(traced.width, AreaWidth * scale);
    EXPECT_EQ(traced.height, AreaHeight * scale);
    for (const auto& [px, py] : traced.device.pixels) {
        ASSERT_TRUE(px >= 0 && px < traced.width && py >= 0 && py < traced.height) << px << ", " << py;
    }
}

// A line one device pixel wide has about `scale` pixels where the area has one;
// blowing the pixels up would give scale squared.
TEST_P(ScaledLinesAtScale, AreOneDevicePixelWide)
{
    const int scale = GetParam();
    Raster plain;
    DrawRun(TwoColoursAdded, plain, 2);
    const double ratio = static_cast<double>(Trace(TwoColoursAdded, scale).device.pixels.size()) /
                         static_cast<double>(plain.PlottedCount());
    EXPECT_GT(ratio, 0.6 * scale);
    EXPECT_LT(ratio, 1.5 * scale);
}

// Every device pixel has a neighbour on its line, even where one step spans
// several device pixels: no line falls apart into dots.
TEST_P(ScaledLinesAtScale, LeaveNoGaps)
{
    const Scaled traced = Trace(TwoColoursAdded, GetParam());
    long lonely = 0;
    for (const auto& [px, py] : traced.device.pixels) {
        bool neighbour = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                neighbour = neighbour || ((dx != 0 || dy != 0) && traced.device.Has(px + dx, py + dy));
            }
        }
        lonely += !neighbour;
    }
    EXPECT_EQ(lonely, 0);
}

// The axis runs through the middle of the area's row 320, the device row
// 320.5 scale: row j mirrors to 641 scale - 1 - j.
TEST_P(ScaledLinesAtScale, AreSymmetricAboutTheAxis)
{
    const int scale = GetParam();
    const Scaled traced = Trace(TwoColoursAdded, scale);
    long unmatched = 0;
    for (const auto& [px, py] : traced.device.pixels) {
        const int mirror = (AreaHeight + 1) * scale - 1 - py;
        unmatched += mirror < traced.height && !traced.device.Has(px, mirror);
    }
    EXPECT_EQ(unmatched, 0);
}

INSTANTIATE_TEST_SUITE_P(ScaledLines, ScaledLinesAtScale, testing::Values(2, 4, 8),
                         [](const testing::TestParamInfo<int>& row) { return "Scale" + std::to_string(row.param); });

} // namespace
} // namespace induktar

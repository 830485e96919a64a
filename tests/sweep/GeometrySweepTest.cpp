// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Every geometry the program can draw, traced once. Colour and background do not
// change a line's path, so the sweep covers start set x fields added x switching
// x dB/dt x all 101 magnet positions.
#include "SweepGeometry.h"

#include "drawing/ParallelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

using namespace induktar;
using namespace induktar::test;

namespace {

// Counts what reaches the surface and whether any of it lies outside the area.
class CheckingSurface final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color color) override
    {
        ++plotted;
        if (px < 0 || px >= AreaWidth || py < 0 || py >= AreaHeight || (color & 0xFF000000U) != 0) {
            ++outside;
        }
    }
    long plotted = 0;
    long outside = 0;
};

class GeometrySweep : public testing::TestWithParam<Geometry> {};

TEST_P(GeometrySweep, EveryPositionEndsCleanly)
{
    const Geometry g = GetParam();
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        const SceneSettings settings = g.At(p);

        CheckingSurface surface;
        const RunSummary summary = DrawRun(settings, surface, 2);
        const FieldParameters params = DeriveFieldParameters(settings);

        EXPECT_EQ(summary.lines, (params.LastStartIndex + 1L) * params.PassCount);
        EXPECT_EQ(surface.outside, 0);
        EXPECT_GT(surface.plotted, 0);
        EXPECT_LE(summary.steps, summary.lines * MaxStepsPerLine);
        for (const LineEnd end : summary.ends) {
            EXPECT_NE(end, LineEnd::Running);
            EXPECT_NE(end, LineEnd::FieldUndefined) << "a zero or non-finite field on the way";
            EXPECT_NE(end, LineEnd::Cancelled);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllDrawableGeometries, GeometrySweep, testing::ValuesIn(AllGeometries()), GeometryName);

} // namespace

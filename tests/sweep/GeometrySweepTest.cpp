// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Every geometry the program can draw, traced once. Colour and background do not
// change a line's path, so the sweep covers start set x fields added x switching
// x dB/dt x all 101 magnet positions.
#include "drawing/ParallelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

using namespace induktar;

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

struct Geometry {
    StartPoints startSet;
    bool addFields;
    bool switchOn;
    bool largeDbDt;

    std::string Name() const
    {
        return std::string(startSet == StartPoints::Ring ? "Ring" : "Magnet") + (addFields ? "Added" : "Alone") +
               (switchOn ? "On" : "Off") + (largeDbDt ? "Large" : "Small");
    }
};

void PrintTo(const Geometry& g, std::ostream* os)
{
    *os << g.Name();
}

class GeometrySweep : public testing::TestWithParam<Geometry> {};

TEST_P(GeometrySweep, EveryPositionEndsCleanly)
{
    const Geometry g = GetParam();
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        SceneSettings settings;
        settings.StartSet = g.startSet;
        settings.AddFields = g.addFields;
        settings.SwitchOn = g.switchOn;
        settings.LargeDbDt = g.largeDbDt;
        settings.MagnetPosition = p;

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

std::vector<Geometry> AllGeometries()
{
    std::vector<Geometry> all;
    for (const StartPoints s : {StartPoints::Electromagnet, StartPoints::Ring}) {
        for (const bool add : {false, true}) {
            for (const bool on : {true, false}) {
                for (const bool large : {true, false}) {
                    all.push_back({s, add, on, large});
                }
            }
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(AllDrawableGeometries, GeometrySweep, testing::ValuesIn(AllGeometries()),
                         [](const testing::TestParamInfo<Geometry>& row) { return row.param.Name(); });

} // namespace

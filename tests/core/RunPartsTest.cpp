// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// A complete picture traced in parts that share no memory and joined: the
// same points and steps in the same order as one run of the whole.
#include "CaseName.h"
#include "PointSequences.h"

#include "drawing/InstantStep.h"
#include "drawing/PreviewRun.h"
#include "drawing/RunParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace induktar {
namespace {

struct PartsCase {
    const char* name;
    int parts;
    bool exact;
};

class PartsOfAPicture : public testing::TestWithParam<PartsCase> {};

bool SameSteps(const std::vector<TracedStep>& a, const std::vector<TracedStep>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TracedStep& s, const TracedStep& t) {
        return s.x == t.x && s.y == t.y && s.pixel == t.pixel && s.color == t.color && s.plotted == t.plotted &&
               s.firstStep == t.firstStep;
    });
}

TEST_P(PartsOfAPicture, JoinAsOneRunPaintsThem)
{
    const PartsCase& c = GetParam();
    SceneSettings settings;
    settings.SwitchOn = false;
    settings.ColorMode = ColorScheme::TwoColors;
    const RunSetup setup = SetupOf(settings, InstantStep{RingMaterial::Copper, 37});
    RecordingSurface whole;
    if (c.exact) {
        DrawRun(setup, whole, 1);
    } else {
        DrawPreview(setup, whole, 1);
    }

    std::vector<std::vector<RecordingSurface>> parts;
    parts.reserve(static_cast<std::size_t>(c.parts));
    for (int part = 0; part < c.parts; ++part) {
        parts.push_back(TracePart(setup, c.exact, part, c.parts));
    }
    RecordingSurface joined;
    PaintParts(setup, c.exact, parts, joined);
    ASSERT_GT(whole.points.size(), 10000U);
    EXPECT_TRUE(test::SameSequence(joined.points, whole.points));
    EXPECT_TRUE(SameSteps(joined.steps, whole.steps));
}

// In the run's own picture the line on the axis costs as much as all others
// where that arithmetic is emulated: it is part 0's alone, the rest go round
// the others. The preview's lines all go round.
TEST(RunParts, TheExactLineOnTheAxisIsAPartOfItsOwn)
{
    SceneSettings settings;
    settings.AddFields = true;
    const RunSetup setup = SetupFor(settings);
    const std::vector<int> parts = PartsOfLines(setup, true, 3);
    const int linesPerPass = setup.params.LastStartIndex + 1;
    ASSERT_EQ(static_cast<int>(parts.size()), linesPerPass * setup.params.PassCount);
    int onAxis = 0;
    std::vector<int> offAxisParts;
    for (int n = 0; n < static_cast<int>(parts.size()); ++n) {
        if (StartsOnTheAxis(setup, n % linesPerPass)) {
            ++onAxis;
            EXPECT_EQ(parts[static_cast<std::size_t>(n)], 0);
        } else {
            offAxisParts.push_back(parts[static_cast<std::size_t>(n)]);
        }
    }
    EXPECT_GE(onAxis, 1);
    ASSERT_GE(offAxisParts.size(), 2U);
    for (std::size_t k = 0; k < offAxisParts.size(); ++k) {
        EXPECT_EQ(offAxisParts[k], 1 + static_cast<int>(k % 2));
    }
    EXPECT_EQ(PartsOfLines(setup, true, 1), std::vector<int>(parts.size(), 0));
    const std::vector<int> preview = PartsOfLines(setup, false, 3);
    for (std::size_t n = 0; n < preview.size(); ++n) {
        EXPECT_EQ(preview[n], static_cast<int>(n % 3));
    }
}

// More parts than lines leaves the last parts empty. Part 0 traces the lines
// on the axis alone, whatever the number of parts.
INSTANTIATE_TEST_SUITE_P(RunParts, PartsOfAPicture,
                         testing::Values(PartsCase{"OneExact", 1, true}, PartsCase{"TwoExact", 2, true},
                                         PartsCase{"ThreePreview", 3, false}, PartsCase{"SevenPreview", 7, false},
                                         PartsCase{"MoreThanLines", 200, false}),
                         test::CaseName{});

} // namespace
} // namespace induktar

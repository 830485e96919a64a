// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// A complete picture traced in parts that share no memory and joined: the
// same points and steps in the same order as one run of the whole.
#include "CaseName.h"
#include "PointSequences.h"

#include "drawing/InstantStep.h"
#include "drawing/RunParts.h"

#include <gtest/gtest.h>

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
    DrawRunWith(PictureLine(c.exact), setup, whole, 1, nullptr);

    std::vector<std::vector<RecordingSurface>> parts;
    for (int part = 0; part < c.parts; ++part) {
        parts.push_back(TracePart(PictureLine(c.exact), setup, part, c.parts));
    }
    RecordingSurface joined;
    PaintParts(parts, joined);
    ASSERT_GT(whole.points.size(), 10000U);
    EXPECT_TRUE(test::SameSequence(joined.points, whole.points));
    EXPECT_TRUE(SameSteps(joined.steps, whole.steps));
}

// More parts than lines leaves the last parts empty.
INSTANTIATE_TEST_SUITE_P(RunParts, PartsOfAPicture,
                         testing::Values(PartsCase{"OneExact", 1, true}, PartsCase{"TwoExact", 2, true},
                                         PartsCase{"ThreePreview", 3, false}, PartsCase{"SevenPreview", 7, false},
                                         PartsCase{"MoreThanLines", 200, false}),
                         test::CaseName{});

} // namespace
} // namespace induktar

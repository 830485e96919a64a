// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The program's drawing run against the plain, sample-by-sample reference run:
// the two pictures must cover the same pixels almost everywhere, in the same colours.

#include "drawing/ParallelRun.h"
#include "picture/Raster.h"
#include "reference/PlainRun.h"
#include "tests/SettingsFor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

using induktar::ColorScheme;
using induktar::SceneSettings;
using induktar::StartPoints;

struct AgreementCase {
    std::string name;
    SceneSettings settings;
};

SceneSettings Settings(StartPoints start, bool add, bool switchOn, bool largeDbDt, ColorScheme mode, bool black,
                       int position, bool reversed = false)
{
    SceneSettings s = induktar::test::SettingsFor(start, add, switchOn, position, mode, black, largeDbDt);
    s.Reversed = reversed;
    return s;
}

constexpr auto Ring = StartPoints::Ring;
constexpr auto Magnet = StartPoints::Electromagnet;
constexpr auto Grey = ColorScheme::GreyLevels;
constexpr auto Single = ColorScheme::Single;
constexpr auto Two = ColorScheme::TwoColors;

// Switching on with the fields added puts a null of the field on the axis. The
// axis line stalls there until rounding noise of order 1e-22 in the ring's
// off-axis component has grown enough to carry it off the axis, and when that
// happens depends on the last bits of the loop sums; at some magnet positions
// that alone moves a few dozen pixels. The cases here avoid those positions.
const AgreementCase Cases[] = {
    {"RingAloneSwitchOnGreyWhiteAt40", Settings(Ring, false, true, true, Grey, false, 40)},
    {"RingAddedSwitchOffSmallGreyBlackAt0", Settings(Ring, true, false, false, Grey, true, 0)},
    {"RingAddedSwitchOnTwoColoursAt13", Settings(Ring, true, true, true, Two, false, 13)},
    {"RingAloneSwitchOffSingleAt77", Settings(Ring, false, false, false, Single, false, 77)},
    {"RingAddedSwitchOffReversedGreyWhiteAt100", Settings(Ring, true, false, true, Grey, false, 100, true)},
    {"MagnetAddedSwitchOnGreyWhiteAt0", Settings(Magnet, true, true, true, Grey, false, 0)},
    {"MagnetAddedSwitchOffTwoColoursAt13", Settings(Magnet, true, false, true, Two, false, 13)},
    {"MagnetAddedSwitchOffSmallGreyBlackAt77", Settings(Magnet, true, false, false, Grey, true, 77)},
    {"MagnetAloneSwitchOffSingleBlackAt57", Settings(Magnet, false, false, true, Single, true, 57)},
    {"MagnetAloneGreyBlackAt0", Settings(Magnet, false, true, true, Grey, true, 0)},
    {"MagnetAloneSmallGreyWhiteAt100", Settings(Magnet, false, true, false, Grey, false, 100)},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const AgreementCase& agreementCase, std::ostream* os)
{
    *os << agreementCase.name;
}

struct Agreement {
    long both = 0;
    long onlyProgram = 0;
    long onlyReference = 0;
    long sameColour = 0;

    long Union() const { return both + onlyProgram + onlyReference; }
    double IntersectionOverUnion() const { return static_cast<double>(both) / static_cast<double>(Union()); }
    double ColourShare() const { return static_cast<double>(sameColour) / static_cast<double>(both); }
};

Agreement Compare(const induktar::Raster& program, const plain::PlainPicture& reference)
{
    Agreement result;
    for (int py = 0; py < induktar::AreaHeight; ++py) {
        for (int px = 0; px < induktar::AreaWidth; ++px) {
            const bool inProgram = program.Plotted(px, py);
            const bool inReference = reference.Plotted(px, py);
            if (inProgram && inReference) {
                ++result.both;
                result.sameColour += program.At(px, py) == reference.ColourAt(px, py) ? 1 : 0;
            } else if (inProgram) {
                ++result.onlyProgram;
            } else if (inReference) {
                ++result.onlyReference;
            }
        }
    }
    return result;
}

class PictureAgreementTest : public testing::TestWithParam<AgreementCase> {};

TEST_P(PictureAgreementTest, ProgramRunMatchesPlainRun)
{
    const SceneSettings& settings = GetParam().settings;
    induktar::Raster program;
    induktar::DrawRun(settings, program, 2);
    const plain::PlainPicture reference = plain::PlainDrawRun(settings);

    const Agreement agreement = Compare(program, reference);
    std::printf("[ IoU      ] %s: %.6f (both %ld, program only %ld, reference only %ld), same colour %.6f\n",
                GetParam().name.c_str(), agreement.IntersectionOverUnion(), agreement.both, agreement.onlyProgram,
                agreement.onlyReference, agreement.both > 0 ? agreement.ColourShare() : 0.0);
    RecordProperty("IoU", std::to_string(agreement.IntersectionOverUnion()));

    // A picture of a handful of pixels would agree by accident; every case draws whole lines.
    ASSERT_GT(agreement.both, 1000);
    EXPECT_GE(agreement.IntersectionOverUnion(), 0.998);
    EXPECT_GE(agreement.ColourShare(), 0.998);
}

INSTANTIATE_TEST_SUITE_P(Settings, PictureAgreementTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<AgreementCase>& param) { return param.param.name; });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "model/FieldParameters.h"
#include "model/SceneGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace induktar {
namespace {

// A position in metres, as long doubles so the binary ties stay exact, and the pixel PixelOf
// should give for it.
struct PixelCase {
    const char* name;
    long double x;
    long double y;
    Pixel expected;
};

class PixelOfCases : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelOfCases, MapsMetresToPixels)
{
    const PixelCase& c = GetParam();
    // The rows fix the mapping: the origin goes to (250, 320), and 4000 pixels per metre apply on
    // both axes. Example: the wire at y = 0.05 m lies 200 pixels down, at row 520. The result is
    // rounded to nearest with ties to even, so 0.4 pixel stays and 0.6 pixel moves. Points outside
    // the area are not clamped: x = -0.07 m gives 250 - 280 = -30.
    const Pixel p = PixelOf(c.x, c.y);
    EXPECT_EQ(p.px, c.expected.px);
    EXPECT_EQ(p.py, c.expected.py);
}

// 1/64 m and 3/64 m are exact in binary and land on 62.5 and 187.5 pixels,
// so they show the tie rule inside the mapping.
INSTANTIATE_TEST_SUITE_P(SceneGeometry, PixelOfCases,
                         testing::Values(PixelCase{"RingCentreIsOrigin", 0.0L, 0.0L, {250, 320}},
                                         PixelCase{"TopLeftCorner", -0.0625L, -0.08L, {0, 0}},
                                         PixelCase{"BottomRightCorner", 0.13225L, 0.07975L, {779, 639}},
                                         PixelCase{"WireOfRing", 0.0L, 0.05L, {250, 520}},
                                         PixelCase{"TwoFifthsOfAPixelStays", 0.0001L, -0.0001L, {250, 320}},
                                         PixelCase{"ThreeFifthsOfAPixelMoves", 0.00015L, -0.00015L, {251, 319}},
                                         PixelCase{"TieDownToEven", 1.0L / 64, 1.0L / 64, {312, 382}},
                                         PixelCase{"TieUpToEven", 3.0L / 64, 3.0L / 64, {438, 508}},
                                         PixelCase{"NegativeTieUpToEven", -1.0L / 64, -1.0L / 64, {188, 258}},
                                         PixelCase{"NegativeTieDownToEven", -3.0L / 64, -3.0L / 64, {62, 132}},
                                         PixelCase{"BeyondTheArea", -0.07L, 0.09L, {-30, 680}}),
                         test::CaseName{});

// A pixel, a magnet slider position, and whether InsideMagnet should count that pixel as part of
// the magnet's body.
struct BodyCase {
    const char* name;
    int px;
    int py;
    int magnetPosition;
    bool inside;
};

class InsideMagnetCases : public testing::TestWithParam<BodyCase> {};

TEST_P(InsideMagnetCases, BodyIsStrictOnEverySideAndOpenToTheRight)
{
    const BodyCase& c = GetParam();
    // The rows show the face column is outside and the column to its right is inside. Rows 269 to
    // 371 are inside and 268 and 372 are outside. There is no limit to the right, even at column
    // 5000.
    EXPECT_EQ(InsideMagnet(c.px, c.py, c.magnetPosition), c.inside);
}

// The face column moves with the slider: 250 at position 0, 410 at 40, 650 at 100. Column 300 at
// position 40 lies between the ring and the face, so it is outside.
INSTANTIATE_TEST_SUITE_P(SceneGeometry, InsideMagnetCases,
                         testing::Values(BodyCase{"FaceColumnAtZeroIsOutside", 250, 320, 0, false},
                                         BodyCase{"ColumnRightOfFaceAtZeroIsInside", 251, 320, 0, true},
                                         BodyCase{"TopInsideRow", 251, 269, 0, true},
                                         BodyCase{"BottomInsideRow", 251, 371, 0, true},
                                         BodyCase{"RowAboveBandIsOutside", 251, 268, 0, false},
                                         BodyCase{"RowBelowBandIsOutside", 251, 372, 0, false},
                                         BodyCase{"LeftOfFaceIsOutside", 249, 320, 0, false},
                                         BodyCase{"NoRightHandLimitInArea", 779, 320, 0, true},
                                         BodyCase{"NoRightHandLimitBeyondArea", 5000, 300, 40, true},
                                         BodyCase{"FaceColumnAtFortyIsOutside", 410, 320, 40, false},
                                         BodyCase{"RightOfFaceAtFortyIsInside", 411, 320, 40, true},
                                         BodyCase{"RowAboveBandAtForty", 411, 268, 40, false},
                                         BodyCase{"RowBelowBandAtForty", 411, 372, 40, false},
                                         BodyCase{"TopRowAtForty", 411, 269, 40, true},
                                         BodyCase{"BottomRowAtForty", 411, 371, 40, true},
                                         BodyCase{"GapBetweenRingAndFace", 300, 320, 40, false},
                                         BodyCase{"FaceColumnAtHundredIsOutside", 650, 320, 100, false},
                                         BodyCase{"RightOfFaceAtHundredIsInside", 651, 300, 100, true}),
                         test::CaseName{});

TEST(SceneGeometry, FaceColumnIsThePixelOfTheFaceForEveryPosition)
{
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        SCOPED_TRACE(p);
        // Four columns per slider step follow from PixelOf: one step moves the face by 1 mm, and
        // 4000 pixels per metre make that 4 pixels. Example: position 100 puts the face 0.1 m
        // right of the ring centre, 400 pixels past column 250, at 650.
        EXPECT_EQ(MagnetFaceColumn(p), 250 + 4 * p);
        // The face stands at x = 0.032 - D = p / 1000.
        EXPECT_EQ(PixelOf(0.032L - MagnetShiftFor(p), 0.0L).px, MagnetFaceColumn(p));
    }
}

// The left column of a drawn part of the magnet when the slider stands at its middle offset;
// MagnetLeft shifts it with the slider.
struct DrawnPartCase {
    const char* name;
    int base;
};

class MagnetLeftCases : public testing::TestWithParam<DrawnPartCase> {};

TEST_P(MagnetLeftCases, FollowsTheSliderFourColumnsPerStep)
{
    const int base = GetParam().base;
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        SCOPED_TRACE(p);
        // Every part moves by the same 4 columns per step as the face. The base is taken at a
        // point 32 steps in, which is why 128 = 4 × 32 is subtracted. Example: the core's 386
        // becomes 258 at position 0.
        EXPECT_EQ(MagnetLeft(base, p), base - 128 + 4 * p);
    }
}

// The bases of four drawn parts. The same shift rule is checked for each over the whole slider
// range.
INSTANTIATE_TEST_SUITE_P(SceneGeometry, MagnetLeftCases,
                         testing::Values(DrawnPartCase{"Core", 386}, DrawnPartCase{"Coil", 520},
                                         DrawnPartCase{"PoleLabels", 416}, DrawnPartCase{"FarLabel", 720}),
                         test::CaseName{});

TEST(SceneGeometry, CoreEdgeSitsOnTheFaceOfTheDrawingArea)
{
    // 258, 418 and 658 are the face columns 250, 410 and 650 plus the 8-pixel offset of the
    // drawing area. So the core base 386 equals 250 + 8 + 128.
    EXPECT_EQ(MagnetLeft(386, 0), 258);
    EXPECT_EQ(MagnetLeft(386, 40), 418);
    EXPECT_EQ(MagnetLeft(386, 100), 658);
    // The drawing area sits 8 pixels into the window.
    for (int p = MinMagnetPosition; p <= MaxMagnetPosition; ++p) {
        // This ties the window's drawing of the core to the geometry's face column at every slider
        // position. A change to either offset shows up here.
        EXPECT_EQ(MagnetLeft(386, p) - 8, MagnetFaceColumn(p)) << p;
    }
}

} // namespace
} // namespace induktar

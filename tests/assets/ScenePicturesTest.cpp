// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Inclusive box of pixels that must all be one grey between `darkest` and `lightest`.
struct Region {
    const char* what;
    int left;
    int right;
    int top;
    int bottom;
    int darkest;
    // Both bounds are inclusive and apply to the red channel; GreyWithin also needs green and blue
    // to equal it.
    int lightest;
};

// Upper grey for outlines that need only be near black, not one exact grey.
constexpr int NearBlackMax = 40;

// Setting darkest and lightest to the same grey lets that grey alone pass.
Region Exactly(const char* what, int left, int right, int top, int bottom, int grey)
{
    return {what, left, right, top, bottom, grey, grey};
}

Region NearBlack(const char* what, int left, int right, int top, int bottom)
{
    return {what, left, right, top, bottom, 0, NearBlackMax};
}

struct Scene {
    const char* name;
    const char* path;
    // Grey level of every pixel outside the bar; NothingButBackgroundOutsideTheBar builds an
    // opaque qRgb from it.
    int background;
    // The bar's bounding box; everything outside it is background.
    int barTop;
    // Inclusive, like the columns BarLeft and BarRight.
    int barBottom;
    std::vector<Region> regions;
};

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.name;
}

// Both scenes share these columns, where the side outlines lie.
constexpr int BarLeft = 235;
constexpr int BarRight = 265;

// The regions tile the bar: the top cap fill runs over columns 236 to 264 and rows 113 to 126,
// which is 29 x 14 pixels, the size of a marker picture.
Scene SceneOnWhite()
{
    return {"OnWhite",
            ":/assets/scene-white.png",
            255,
            112,
            528,
            {
                NearBlack("top cap, upper outline", 235, 265, 112, 112),
                NearBlack("top cap, lower outline", 235, 265, 127, 127),
                NearBlack("top cap, left outline", 235, 235, 112, 127),
                NearBlack("top cap, right outline", 265, 265, 112, 127),
                Exactly("top cap fill", 236, 264, 113, 126, 184),
                Exactly("body, left side line", 235, 235, 128, 512, 132),
                Exactly("body, right side line", 265, 265, 128, 512, 132),
                Exactly("body fill", 236, 264, 128, 512, 232),
                NearBlack("bottom cap, upper outline", 235, 265, 513, 513),
                NearBlack("bottom cap, lower outline", 235, 265, 528, 528),
                NearBlack("bottom cap, left outline", 235, 235, 513, 528),
                NearBlack("bottom cap, right outline", 265, 265, 513, 528),
                Exactly("bottom cap fill", 236, 264, 514, 527, 184),
            }};
}

// On black the outline sits one row lower, at 113, so the top cap fill starts at row 114 and has
// 13 rows, while the body fill keeps rows 128 to 512.
Scene SceneOnBlack()
{
    return {"OnBlack",
            ":/assets/scene-black.png",
            0,
            113,
            528,
            {
                Exactly("left outline", 235, 235, 113, 528, 217),
                Exactly("right outline", 265, 265, 113, 528, 217),
                Exactly("top outline", 235, 265, 113, 113, 217),
                Exactly("bottom outline", 235, 265, 528, 528, 217),
                Exactly("top cap fill", 236, 264, 114, 126, 184),
                NearBlack("line under the top cap", 236, 264, 127, 127),
                Exactly("body fill", 236, 264, 128, 512, 121),
                NearBlack("line over the bottom cap", 236, 264, 513, 513),
                Exactly("bottom cap fill", 236, 264, 514, 527, 184),
            }};
}

// Coordinates and RGB of one pixel, for failure messages; alpha is left out.
std::string PixelText(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") = rgb(" + std::to_string(qRed(pixel)) + ", " +
           std::to_string(qGreen(pixel)) + ", " + std::to_string(qBlue(pixel)) + ")";
}

// The red channel stands for the grey; a pixel such as rgb(184, 184, 185) fails even though its
// red lies within the range.
bool GreyWithin(QRgb pixel, int darkest, int lightest)
{
    const int grey = qRed(pixel);
    return qGreen(pixel) == grey && qBlue(pixel) == grey && grey >= darkest && grey <= lightest;
}

// The first pixel of the box that breaks the rule, or an empty string.
std::string FirstWrongPixel(const QImage& image, const Region& region)
{
    // Row by row, so the pixel reported is the topmost, then leftmost, of those that fail.
    for (int y = region.top; y <= region.bottom; ++y) {
        for (int x = region.left; x <= region.right; ++x) {
            if (!GreyWithin(image.pixel(x, y), region.darkest, region.lightest)) {
                return PixelText(image, x, y);
            }
        }
    }
    return {};
}

class ScenePicture : public testing::TestWithParam<Scene> {
protected:
    QImage image_{QString::fromUtf8(GetParam().path)};
};

TEST_P(ScenePicture, IsAnOpaqueDrawingAreaSizedPicture)
{
    ASSERT_FALSE(image_.isNull());
    EXPECT_EQ(image_.size(), QSize(780, 640));
    EXPECT_FALSE(image_.hasAlphaChannel());
}

TEST_P(ScenePicture, EveryPartOfTheBarHasItsGrey)
{
    // Asserted first so every region's coordinates, up to column 265 and row 528, lie inside the
    // picture.
    ASSERT_EQ(image_.size(), QSize(780, 640));
    for (const Region& region : GetParam().regions) {
        // Comparing against the empty string makes a failure show the offending pixel beside the
        // region's name.
        EXPECT_EQ(FirstWrongPixel(image_, region), "") << region.what;
    }
}

TEST_P(ScenePicture, NothingButBackgroundOutsideTheBar)
{
    ASSERT_EQ(image_.size(), QSize(780, 640));
    const Scene& scene = GetParam();
    const QRgb background = qRgb(scene.background, scene.background, scene.background);
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            // Inclusive on all four sides, matching the regions' bounds.
            const bool onBar = x >= BarLeft && x <= BarRight && y >= scene.barTop && y <= scene.barBottom;
            if (!onBar && image_.pixel(x, y) != background) {
                // FAIL returns from the test, so only the first stray pixel is reported instead of
                // one message per pixel.
                FAIL() << "stray pixel at " << PixelText(image_, x, y);
            }
        }
    }
}

// Both scene functions run when the suite is instantiated; the generator names the cases OnWhite
// and OnBlack.
INSTANTIATE_TEST_SUITE_P(Assets, ScenePicture, testing::Values(SceneOnWhite(), SceneOnBlack()),
                         [](const testing::TestParamInfo<Scene>& test) { return std::string(test.param.name); });

} // namespace

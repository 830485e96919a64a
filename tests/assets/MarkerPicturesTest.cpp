// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

// Pixels are compared as whole QRgb values, and qRgb gives full alpha, so a pixel matches only if
// it reads as opaque with exactly these channels.
const QRgb CapGrey = qRgb(184, 184, 184);
const QRgb Red = qRgb(255, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// One picture under test; whiteInside both allows white among its colours and requires white in
// each half.
struct Marker {
    const char* name;
    const char* path;
    bool whiteInside;
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const Marker& picture, std::ostream* out)
{
    *out << picture.name;
}

class MarkerPicture : public testing::TestWithParam<Marker> {
protected:
    // Loaded from the Qt resource path for each test; a failed load leaves a null image, which the
    // first test reports, while the others assert the size before reading any pixel.
    QImage image_{QString::fromUtf8(GetParam().path)};

    // Scans the inclusive columns over every row and stops at the first match; for the 29-pixel
    // width, columns 0 to 13 and 15 to 28 are the two halves, with column 14 between them.
    bool HalfHas(int firstColumn, int lastColumn, QRgb color) const
    {
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = firstColumn; x <= lastColumn; ++x) {
                if (image_.pixel(x, y) == color) {
                    return true;
                }
            }
        }
        return false;
    }
};

// A marker covers the cap's fill exactly: 29 x 14 pixels.
TEST_P(MarkerPicture, CoversTheCapFillExactly)
{
    ASSERT_FALSE(image_.isNull());
    EXPECT_EQ(image_.size(), QSize(29, 14));
    EXPECT_FALSE(image_.hasAlphaChannel());
}

TEST_P(MarkerPicture, CornersShowTheCapGrey)
{
    ASSERT_EQ(image_.size(), QSize(29, 14));
    for (const QPoint corner : {QPoint(0, 0), QPoint(28, 0), QPoint(0, 13), QPoint(28, 13)}) {
        EXPECT_EQ(image_.pixel(corner), CapGrey) << corner.x() << ", " << corner.y();
    }
}

// Drawn pixel for pixel: only the cap grey, red and (for the cross) white, no blend of them.
TEST_P(MarkerPicture, UsesOnlyItsPlainColours)
{
    std::set<QRgb> allowed{CapGrey, Red};
    if (GetParam().whiteInside) {
        allowed.insert(White);
    }
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            EXPECT_TRUE(allowed.contains(image_.pixel(x, y))) << "blended pixel at " << x << ", " << y;
        }
    }
}

TEST_P(MarkerPicture, HasARedSymbolOnEachSide)
{
    ASSERT_EQ(image_.size(), QSize(29, 14));
    EXPECT_TRUE(HalfHas(0, 13, Red));
    EXPECT_TRUE(HalfHas(15, 28, Red));
    // White shows on both sides exactly when the picture has white inside, so the dot must have
    // none.
    EXPECT_EQ(HalfHas(0, 13, White), GetParam().whiteInside);
    EXPECT_EQ(HalfHas(15, 28, White), GetParam().whiteInside);
}

// The two symbols are the same, and the pair sits centred on the cap.
TEST_P(MarkerPicture, BothSymbolsAreAlikeAndCentred)
{
    ASSERT_EQ(image_.size(), QSize(29, 14));
    EXPECT_EQ(image_.copy(0, 0, 14, 14), image_.copy(15, 0, 14, 14));
    // A horizontal flip leaves the picture unchanged, so the pair is symmetric about column 14.
    EXPECT_EQ(image_, image_.mirrored(true, false));
}

// The name generator makes the test names end in Dot and Cross; gtest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Assets, MarkerPicture,
                         testing::Values(Marker{"Dot", ":/assets/marker-dot.png", false},
                                         Marker{"Cross", ":/assets/marker-cross.png", true}),
                         [](const testing::TestParamInfo<Marker>& test) { return std::string(test.param.name); });

} // namespace

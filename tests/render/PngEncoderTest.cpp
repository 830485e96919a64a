// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/PngEncoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each channel depends on x or y, so a swapped channel or a shifted row changes some pixel. Red
// reaches 216 and green 200. Alpha is 255 for RGB32 and (x * 7 + y) mod 256 otherwise, for example
// 43 at x 6, y 1.
QImage Pattern(QImage::Format format)
{
    QImage image(37, 11, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = format == QImage::Format_RGB32 ? 255 : (x * 7 + y) % 256;
            image.setPixel(x, y, qRgba(x * 6, y * 20, (x * y) % 256, alpha));
        }
    }
    return image;
}

class PngRoundTrip : public testing::TestWithParam<QImage::Format> {};

TEST_P(PngRoundTrip, ReadsBackEveryPixel)
{
    const QImage original = Pattern(GetParam());
    const QByteArray png = EncodePng(original);
    ASSERT_FALSE(png.isEmpty());
    const QImage decoded = QImage::fromData(png, "PNG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.hasAlphaChannel(), original.hasAlphaChannel());
    // Both sides are converted to ARGB32, so pixels are compared by value whatever format the
    // decoder chose.
    const QImage expected = original.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), expected);
}

INSTANTIATE_TEST_SUITE_P(PngEncoder, PngRoundTrip, testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32),
                         [](const testing::TestParamInfo<QImage::Format>& row) {
                             return row.param == QImage::Format_RGB32 ? std::string("Opaque")
                                                                      : std::string("WithAlpha");
                         });

TEST(PngEncoder, NullImageGivesNothing)
{
    // The encoder answers a null image with an empty array.
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
}

} // namespace

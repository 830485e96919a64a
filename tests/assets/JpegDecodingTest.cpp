// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/InfoPage.h"
#include "window/InfoPicture.h"

#include "translations/Translations.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// On failure the test is marked failed but goes on with an empty array, so the calling case then
// fails or sees unreadable input.
QByteArray ResourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray InfoBytes()
{
    return ResourceBytes(QStringLiteral(":/assets/info.jpg"));
}

// Quality 100 keeps the compression error small for the tolerance checks. An empty array stands
// for a failed encode, which ReadableJpeg's first assertion catches.
QByteArray EncodeJpeg(const QImage& image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

// Four solid quadrants; an odd size so that rows are not a multiple of the MCU.
const QRgb QuadrantColors[4] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 210), qRgb(240, 230, 40)};
constexpr int QuadrantsWidth = 37;
constexpr int QuadrantsHeight = 23;

QRgb QuadrantColorAt(int x, int y)
{
    // Columns below 18 and rows below 11 form the first quadrant; for example, (32, 19) has index
    // 1 + 2 = 3.
    const int index = (x < QuadrantsWidth / 2 ? 0 : 1) + (y < QuadrantsHeight / 2 ? 0 : 2);
    return QuadrantColors[index];
}

QImage Quadrants()
{
    QImage image(QuadrantsWidth, QuadrantsHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, QuadrantColorAt(x, y));
        }
    }
    return image;
}

QImage GreyRamp()
{
    QImage image(40, 30, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        // Each row holds one grey level, y times 8, so the last row, 29, is 232 and the ramp stays
        // below 255.
        std::fill_n(image.scanLine(y), image.width(), static_cast<uchar>(y * 8));
    }
    return image;
}

// Returns the largest absolute difference in red, green or blue at any pixel. It walks a's size,
// so b must be at least as large.
int MaxChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Qt's own JPEG reader serves as the independent decoder to compare with.
void ExpectSameAsQtDecoder(const QImage& decoded, const QByteArray& jpeg)
{
    // Up to 2 per channel is allowed for the small rounding differences between two decoders of
    // the same bytes.
    const QImage reference = QImage::fromData(jpeg, "JPEG");
    ASSERT_FALSE(reference.isNull());
    ASSERT_EQ(decoded.size(), reference.size());
    EXPECT_LE(MaxChannelDifference(decoded, reference), 2);
}

// A named way of making the bytes of one case, readable or damaged.
struct JpegCase {
    const char* name;
    std::function<QByteArray()> bytes;
};

void PrintTo(const JpegCase& jpeg, std::ostream* out)
{
    *out << jpeg.name;
}

class ReadableJpeg : public testing::TestWithParam<JpegCase> {};

TEST_P(ReadableJpeg, DecodesToRgb32LikeQtDoes)
{
    const QByteArray jpeg = GetParam().bytes();
    ASSERT_FALSE(jpeg.isEmpty());
    const QImage decoded = DecodeJpeg(jpeg);
    ASSERT_FALSE(decoded.isNull());
    // Every readable case, the greyscale one included, must come out in one three-channel format.
    EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
    ExpectSameAsQtDecoder(decoded, jpeg);
}

INSTANTIATE_TEST_SUITE_P(Jpeg, ReadableJpeg,
                         testing::Values(JpegCase{"Baseline", [] { return EncodeJpeg(Quadrants(), false); }},
                                         JpegCase{"Progressive", [] { return EncodeJpeg(Quadrants(), true); }},
                                         JpegCase{"Greyscale", [] { return EncodeJpeg(GreyRamp(), false); }},
                                         JpegCase{"InfoPage", InfoBytes}),
                         [](const testing::TestParamInfo<JpegCase>& test) { return std::string(test.param.name); });

// Away from the quadrant borders the colours survive compression nearly unchanged,
// which pins down the channel order independently of any other decoder.
TEST(DecodeJpeg, KeepsRedGreenAndBlueApart)
{
    const QImage decoded = DecodeJpeg(EncodeJpeg(Quadrants(), false));
    ASSERT_EQ(decoded.size(), QSize(QuadrantsWidth, QuadrantsHeight));
    // Each point lies several pixels inside its quadrant, away from the colour bleeding at the
    // borders. The tolerance of 12 absorbs the quantisation of flat areas.
    for (const QPoint at : {QPoint(4, 4), QPoint(32, 4), QPoint(4, 19), QPoint(32, 19)}) {
        const QRgb expected = QuadrantColorAt(at.x(), at.y());
        const QRgb actual = decoded.pixel(at);
        EXPECT_NEAR(qRed(actual), qRed(expected), 12) << at.x() << ", " << at.y();
        EXPECT_NEAR(qGreen(actual), qGreen(expected), 12) << at.x() << ", " << at.y();
        EXPECT_NEAR(qBlue(actual), qBlue(expected), 12) << at.x() << ", " << at.y();
    }
}

TEST(DecodeJpeg, GreyscaleComesOutGrey)
{
    const QImage decoded = DecodeJpeg(EncodeJpeg(GreyRamp(), false));
    ASSERT_EQ(decoded.size(), QSize(40, 30));
    for (int y = 0; y < decoded.height(); ++y) {
        const QRgb pixel = decoded.pixel(20, y);
        // Equal channels show that grey input is expanded to the same value in all three channels.
        // Each level must stay within 6 of y * 8.
        EXPECT_EQ(qGreen(pixel), qRed(pixel)) << "row " << y;
        EXPECT_EQ(qBlue(pixel), qRed(pixel)) << "row " << y;
        EXPECT_NEAR(qRed(pixel), y * 8, 6) << "row " << y;
    }
}

namespace {

// The mean difference of grey between a and b moved `shift` pixels to the right.
double MeanGreyDifference(const QImage& a, const QImage& b, int shift)
{
    // Sums over the overlapping columns only, and the divisor counts the same overlap, (width -
    // shift) times height.
    long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x + shift < a.width(); ++x) {
            sum += std::abs(qGray(a.pixel(x + shift, y)) - qGray(b.pixel(x, y)));
        }
    }
    return static_cast<double>(sum) / ((a.width() - shift) * a.height());
}

} // namespace

// A page shown at fewer device pixels than its own is decoded at the least
// eighths that still cover them, and keeps its place by its device pixel ratio;
// never larger than its own size.
TEST(DecodeJpeg, DecodesNoLargerThanShown)
{
    const QByteArray jpeg = InfoBytes();
    struct Case {
        double scale;
        QSize size;
    };
    // The sizes follow from the least eighths that cover the wanted width of 699 * scale. At 0.75,
    // 6/8 gives 525 x 413, rounded up. At 0.72, 503 columns are needed, more than 5/8's 437, so
    // 6/8 again. At 0.5, 4/8 gives 350 x 275. At 0.01, 1/8 gives 88 x 69. A scale of 2 stays at
    // the page's own size.
    for (const Case& c : {Case{1.0, {699, 550}}, Case{2.0, {699, 550}}, Case{0.75, {525, 413}}, Case{0.72, {525, 413}},
                          Case{0.5, {350, 275}}, Case{0.01, {88, 69}}}) {
        const QImage decoded = DecodeJpeg(jpeg, c.scale);
        EXPECT_EQ(decoded.size(), c.size) << c.scale;
        // The device pixel ratio makes up for the smaller decode, so the device-independent width
        // stays near 699 at every scale.
        EXPECT_GE(decoded.devicePixelRatio(), std::min(c.scale, 1.0)) << c.scale;
        EXPECT_NEAR(decoded.deviceIndependentSize().width(), 699, 1) << c.scale;
    }
    // The smaller page is the whole one's picture made smaller: nearer to it
    // than to the same page a few pixels aside.
    const QImage half = DecodeJpeg(jpeg, 0.5);
    const QImage whole = DecodeJpeg(jpeg).scaled(half.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A shift of 3 pixels is the yardstick: the scaled page must differ by less than half of what
    // a slight misplacement costs.
    EXPECT_LT(MeanGreyDifference(half, whole, 0), MeanGreyDifference(half, whole, 3) / 2);
}

// Every language the program speaks has its own page, which the window shows
// once the language is installed.
TEST(InfoPicture, EveryLanguageLoadsItsOwnPageOfTheOverlaySize)
{
    std::vector<QImage> pages;
    for (const QString& language : SpokenLanguages()) {
        InstallTranslations(language);
        const QImage page = LoadInfoPicture();
        ASSERT_FALSE(page.isNull()) << language.toStdString();
        EXPECT_EQ(page.size(), QSize(699, 550));
        EXPECT_EQ(page.format(), QImage::Format_RGB888);
        // Dark text on a light page.
        EXPECT_GT(qGray(page.pixel(4, 4)), 230);
        EXPECT_GT(qGray(page.pixel(694, 545)), 230);
        // Each page is compared with every earlier one, so two languages showing the same picture
        // fail the test.
        for (const QImage& other : pages) {
            EXPECT_NE(page, other) << language.toStdString() << " shows the page of another language";
        }
        pages.push_back(page);
    }
    // Reinstalls German after the loop, as the page test in the other asset test does after
    // switching.
    InstallTranslations(QStringLiteral("de"));
    EXPECT_GE(pages.size(), 2U);
}

QByteArray SeededNoiseAfterStartMarker(unsigned seed)
{
    // A start-of-image marker and an APP0 marker come first, so the decoder begins JPEG parsing
    // before it meets the random bytes. The fixed seeds make each case the same on every run.
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 4000; ++i) {
        bytes.append(static_cast<char>(byte(random)));
    }
    return bytes;
}

// A small valid picture whose frame header claims 65280 x 65280 pixels.
QByteArray ClaimsHugeSize()
{
    QByteArray jpeg = EncodeJpeg(Quadrants(), false);
    // FF C0 starts a baseline frame header. After its two-byte length and one precision byte, the
    // height sits at offset 5 and the width at offset 7.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0) {
        ADD_FAILURE() << "no baseline frame header to change";
        return {};
    }
    // Writing FF 00 into both fields claims 65280 for height and width, while the entropy data
    // still describes the small picture.
    for (const qsizetype at : {frame + 5, frame + 7}) {
        jpeg[at] = '\xFF';
        jpeg[at + 1] = '\x00';
    }
    return jpeg;
}

class UnreadableJpeg : public testing::TestWithParam<JpegCase> {};

TEST_P(UnreadableJpeg, GivesANullImageQuietly)
{
    const QByteArray data = GetParam().bytes();
    // Stderr is captured to check that the decoder prints nothing for damaged input, not only that
    // it returns a null image.
    testing::internal::CaptureStderr();
    const QImage decoded = DecodeJpeg(data);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(decoded.isNull());
    EXPECT_EQ(printed, "");
}

// The cases cover empty input, cuts at several depths, a missing end marker, random bytes after a
// valid start, another image format, plain text and an oversized frame header.
INSTANTIATE_TEST_SUITE_P(
    Jpeg, UnreadableJpeg,
    testing::Values(JpegCase{"Empty", [] { return QByteArray(); }},
                    JpegCase{"OnlyTheStartMarker", [] { return InfoBytes().left(2); }},
                    JpegCase{"CutInTheTables", [] { return InfoBytes().left(300); }},
                    JpegCase{"CutInTheImageData", [] { return InfoBytes().left(InfoBytes().size() / 2); }},
                    JpegCase{"WithoutTheEndMarker", [] { return InfoBytes().chopped(2); }},
                    JpegCase{"NoiseAfterHeader1", [] { return SeededNoiseAfterStartMarker(1); }},
                    JpegCase{"NoiseAfterHeader2", [] { return SeededNoiseAfterStartMarker(2); }},
                    JpegCase{"NoiseAfterHeader3", [] { return SeededNoiseAfterStartMarker(3); }},
                    JpegCase{"Png", [] { return ResourceBytes(QStringLiteral(":/assets/marker-dot.png")); }},
                    JpegCase{"Text", [] { return QByteArray("Das ist kein Bild."); }},
                    JpegCase{"ClaimsHugeSize", ClaimsHugeSize}),
    [](const testing::TestParamInfo<JpegCase>& test) { return std::string(test.param.name); });

} // namespace

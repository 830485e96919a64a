// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The SVG and PDF pictures as other programs draw them: librsvg and poppler
// at 72 dpi must show the lines where the run plotted its pixels, in their
// colours, and little else.
#include "drawing/ParallelRun.h"
#include "model/SceneGeometry.h"
#include "picture/CaptionedGraphs.h"
#include "picture/Raster.h"
#include "picture/SvgPicture.h"
#include "tests/SettingsFor.h"
#include "tools/RenderPicture.h"
#include "window/DrawingAreaPicture.h"
#include "window/PdfPicture.h"
#include "window/QtColor.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace induktar;

namespace {

// A line drawn in a colour this close to what lies beneath is invisible in
// every picture, the PNG included; such pixels are left out of the count.
constexpr int Invisible = 40;

int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

struct Figures {
    double covered;  // share of the visible traced pixels shown within one pixel in their colour
    double spurious; // share of the line-coloured pixels with no traced pixel within one pixel
};

// The colour of the traced pixel nearest to (x, y), at most two pixels away.
std::optional<QRgb> NearestTraced(const Raster& traced, int x, int y)
{
    for (int reach = 0; reach <= 2; ++reach) {
        for (int v = std::max(0, y - reach); v <= std::min(AreaHeight - 1, y + reach); ++v) {
            for (int u = std::max(0, x - reach); u <= std::min(AreaWidth - 1, x + reach); ++u) {
                if (traced.Plotted(u, v)) {
                    return ToQRgb(traced.At(u, v));
                }
            }
        }
    }
    return std::nullopt;
}

// `drawn` is the picture with the lines, `beneath` the same picture without
// them. A pixel shows a line's colour when it has gone at least half-way from
// what lies beneath towards that colour: a line one pixel wide leaves a faint
// fringe beside it, a line too wide or out of place colours whole pixels.
Figures Compare(const Raster& traced, const QImage& drawn, const QImage& beneath)
{
    const auto showsColour = [&](int x, int y, QRgb colour) {
        return 2 * Distance(drawn.pixel(x, y), colour) <= Distance(beneath.pixel(x, y), colour);
    };
    long visible = 0;
    long covered = 0;
    long lineColoured = 0;
    long spurious = 0;
    for (int y = 0; y < AreaHeight; ++y) {
        for (int x = 0; x < AreaWidth; ++x) {
            const QRgb colour = ToQRgb(traced.At(x, y));
            if (traced.Plotted(x, y) && Distance(colour, beneath.pixel(x, y)) >= Invisible) {
                ++visible;
                bool shown = false;
                for (int v = std::max(0, y - 1); v <= std::min(AreaHeight - 1, y + 1); ++v) {
                    for (int u = std::max(0, x - 1); u <= std::min(AreaWidth - 1, x + 1); ++u) {
                        shown = shown || showsColour(u, v, colour);
                    }
                }
                covered += shown;
            }
            if (Distance(drawn.pixel(x, y), beneath.pixel(x, y)) >= Invisible) {
                const std::optional<QRgb> line = NearestTraced(traced, x, y);
                if (!line || showsColour(x, y, *line)) {
                    ++lineColoured;
                    spurious += !traced.Plotted(x, y);
                }
            }
        }
    }
    return {static_cast<double>(covered) / static_cast<double>(visible),
            static_cast<double>(spurious) / static_cast<double>(lineColoured)};
}

struct VectorCase {
    const char* name;
    SceneSettings settings;
    // Grey levels put lines of many shades side by side, where the faint
    // fringes of two neighbours add up to a pixel of their own.
    double spuriousLimit;
};

void PrintTo(const VectorCase& c, std::ostream* os)
{
    *os << c.name;
}

class VectorPicture : public testing::TestWithParam<VectorCase> {
protected:
    // Writes the bytes, lets the program draw them at 72 dpi into a PNG and reads it.
    QImage Drawn(const QByteArray& bytes, const QString& name, const QString& program, QStringList arguments)
    {
        const QString input = folder_.filePath(name);
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return {};
        }
        file.close();
        const QString output = folder_.filePath(name + ".png");
        arguments.replaceInStrings("IN", input);
        arguments.replaceInStrings("OUT", output);
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(120'000) || process.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
            return {};
        }
        return QImage(output).convertToFormat(QImage::Format_RGB32);
    }

    QImage Svg(const std::string& svg, const QString& name)
    {
        return Drawn(QByteArray::fromStdString(svg), name + ".svg", "rsvg-convert", {"-o", "OUT", "IN"});
    }

    QImage Pdf(const QByteArray& pdf, const QString& name)
    {
        // -singlefile writes OUT.png for OUT.
        return Drawn(pdf, name + ".pdf", "pdftoppm", {"-r", "72", "-png", "-singlefile", "IN", "OUT"});
    }

    static Raster Traced(const SceneSettings& settings)
    {
        Raster raster;
        DrawRun(settings, raster, 2);
        return raster;
    }

    static void ExpectFaithful(const Figures& figures)
    {
        std::cout << GetParam().name << ": covered " << figures.covered << ", spurious " << figures.spurious << '\n';
        EXPECT_GE(figures.covered, 0.97);
        EXPECT_LE(figures.spurious, GetParam().spuriousLimit);
    }

    QTemporaryDir folder_;
};

TEST_P(VectorPicture, SvgDrawnByLibrsvgShowsTheTracedPixels)
{
    const SceneSettings& settings = GetParam().settings;
    const RenderOptions options{.settings = settings, .format = PictureFormat::Svg, .output = {}};
    const QImage drawn = Drawn(RenderPicture(options), "lines.svg", "rsvg-convert", {"-o", "OUT", "IN"});
    const QImage beneath = Svg(SvgPicture(DrawingAreaScene(settings), {}), "scene");
    ASSERT_EQ(drawn.size(), QSize(AreaWidth, AreaHeight));
    ASSERT_EQ(beneath.size(), QSize(AreaWidth, AreaHeight));
    ExpectFaithful(Compare(Traced(settings), drawn, beneath));
}

TEST_P(VectorPicture, PdfDrawnByPopplerShowsTheTracedPixels)
{
    const SceneSettings& settings = GetParam().settings;
    const RenderOptions options{.settings = settings, .format = PictureFormat::Pdf, .output = {}};
    const QImage drawn = Pdf(RenderPicture(options), "lines");
    const QImage beneath = Pdf(PdfPicture(DrawingAreaScene(settings), {}), "scene");
    ASSERT_EQ(drawn.size(), QSize(AreaWidth, AreaHeight));
    ASSERT_EQ(beneath.size(), QSize(AreaWidth, AreaHeight));
    ExpectFaithful(Compare(Traced(settings), drawn, beneath));
}

INSTANTIATE_TEST_SUITE_P(
    Vector, VectorPicture,
    testing::Values(VectorCase{"RingAddedTwoColours",
                               test::SettingsFor(StartPoints::Ring, true, true, 40, ColorScheme::TwoColors), 0.03},
                    VectorCase{"MagnetAddedGreyLevels",
                               test::SettingsFor(StartPoints::Electromagnet, true, false, 20, ColorScheme::GreyLevels),
                               0.08},
                    VectorCase{"RingAloneGreyLevelsOnBlack",
                               test::SettingsFor(StartPoints::Ring, false, true, 60, ColorScheme::GreyLevels, true),
                               0.05}),
    [](const testing::TestParamInfo<VectorCase>& row) { return std::string(row.param.name); });

RenderOptions Options(const SceneSettings& settings, PictureFormat format, bool linesOnly = false, int scale = 1)
{
    return {.settings = settings, .linesOnly = linesOnly, .scale = scale, .format = format, .output = {}};
}

// Every element of the SVG document by name, in order, with the texts; empty when it is not well-formed.
std::vector<std::pair<QString, QString>> SvgElements(const QByteArray& svg)
{
    std::vector<std::pair<QString, QString>> elements;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            elements.emplace_back(name, name == "text" ? reader.readElementText() : QString());
        }
    }
    return reader.hasError() ? decltype(elements){} : elements;
}

QStringList Texts(const std::vector<std::pair<QString, QString>>& elements)
{
    QStringList texts;
    for (const auto& [name, text] : elements) {
        if (name == "text") {
            texts << text;
        }
    }
    return texts;
}

TEST(SvgPicture, IsWellFormedWithTheSceneAndItsWords)
{
    SceneSettings settings = test::SettingsFor(StartPoints::Ring, true, false, 0, ColorScheme::TwoColors);
    const QByteArray svg = RenderPicture(Options(settings, PictureFormat::Svg));
    QXmlStreamReader reader(svg);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("svg"));
    EXPECT_EQ(reader.attributes().value("viewBox"), QStringLiteral("0 0 780 640"));
    const auto elements = SvgElements(svg);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(Texts(elements), QStringList({"N", "S", "Elektromagnet"}));
    settings.Reversed = true;
    EXPECT_EQ(Texts(SvgElements(RenderPicture(Options(settings, PictureFormat::Svg)))),
              QStringList({"S", "N", "Elektromagnet"}));
}

TEST(SvgPicture, LinesOnlyHoldsNothingButTheLines)
{
    const SceneSettings settings = test::SettingsFor(StartPoints::Electromagnet, false, true, 40);
    const auto elements = SvgElements(RenderPicture(Options(settings, PictureFormat::Svg, true)));
    ASSERT_FALSE(elements.empty());
    QStringList names;
    for (const auto& element : elements) {
        names << element.first;
    }
    names.removeDuplicates();
    EXPECT_EQ(names, QStringList({"svg", "g", "polyline", "use"}));
}

TEST(PdfPicture, IsOnePageOf780By640Points)
{
    const SceneSettings settings = test::SettingsFor(StartPoints::Ring, false, true, 40);
    QTemporaryDir folder;
    const QString path = folder.filePath("bild.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RenderPicture(Options(settings, PictureFormat::Pdf)));
    file.close();
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished(60'000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+780 x 640 pts"))) << text.toStdString();
}

long OpaquePixels(const QImage& image)
{
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) == 255;
        }
    }
    return count;
}

// Each line one device pixel wide: at four times the size a line has four
// times the length and no more width, where blowing the picture up would give
// sixteen times the pixels.
TEST(ScaledPicture, TracesTheLinesOneDevicePixelWide)
{
    const SceneSettings settings = test::SettingsFor(StartPoints::Ring, true, true, 40, ColorScheme::TwoColors);
    const QImage one = RenderRaster(Options(settings, PictureFormat::Png, true, 1));
    const QImage four = RenderRaster(Options(settings, PictureFormat::Png, true, 4));
    ASSERT_EQ(four.size(), QSize(3120, 2560));
    const double ratio = static_cast<double>(OpaquePixels(four)) / static_cast<double>(OpaquePixels(one));
    std::cout << "line pixels at scale 4 per line pixel at scale 1: " << ratio << '\n';
    EXPECT_GE(ratio, 2.5);
    EXPECT_LE(ratio, 6.0);
}

TEST(ScaledPicture, DrawsTheSceneAtThatSize)
{
    SceneSettings settings = test::SettingsFor(StartPoints::Ring, true, true, 40, ColorScheme::TwoColors);
    const QImage two = RenderRaster(Options(settings, PictureFormat::Png, false, 2));
    const QImage one = RenderRaster(Options(settings, PictureFormat::Png, false, 1));
    ASSERT_EQ(two.size(), QSize(1560, 1280));
    // The ring's body and its top cap, each pixel a block of four.
    for (const QPoint at : {QPoint(250, 300), QPoint(240, 120), QPoint(600, 270)}) {
        EXPECT_EQ(two.pixel(2 * at) & 0xFFFFFF, one.pixel(at) & 0xFFFFFF) << at.x() << ", " << at.y();
    }
}

// Reversed polarity swaps the pole labels and, with the fields added, the
// markers; the lines stay as they are.
TEST(RenderedPng, ReversedSwapsLabelsAndMarkersOnly)
{
    SceneSettings settings = test::SettingsFor(StartPoints::Ring, true, true, 40, ColorScheme::TwoColors);
    const QImage plain = RenderRaster(Options(settings, PictureFormat::Png));
    settings.Reversed = true;
    const QImage reversed = RenderRaster(Options(settings, PictureFormat::Png));
    const QRect leftPole(MagnetLeft(416, 40) - 8, 304, 26, 37);
    const QRect topMarker(236, 113, 29, 14);
    EXPECT_NE(plain.copy(leftPole), reversed.copy(leftPole));
    EXPECT_NE(plain.copy(topMarker), reversed.copy(topMarker));
    EXPECT_EQ(plain.copy(0, 0, 230, 640), reversed.copy(0, 0, 230, 640));
}

} // namespace

namespace {

// The text of a file as another program reads it: pdftotext for a PDF.
QString PdfText(const QByteArray& pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("graphs.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(pdf);
    file.close();
    QProcess text;
    text.start("pdftotext", {path, "-"});
    return text.waitForFinished(60'000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
}

struct GraphsCase {
    const char* name;
    PictureFormat format;
};

class GraphsPicture : public testing::TestWithParam<GraphsCase> {};

// --graphs writes the companion's graphs with their caption, the cursor at
// --time, in each picture format; the still picture is not drawn.
TEST_P(GraphsPicture, HoldsTheGraphsAndTheirCaption)
{
    RenderOptions options = Options(test::SettingsFor(StartPoints::Ring, true, false, 40), GetParam().format);
    options.ring = RingMaterial::Copper;
    options.time = 2.55e-3;
    options.graphs = true;
    const QByteArray encoded = RenderPicture(options);
    const QString caption = QString::fromUtf8(
        "Kupferring, Ausschalten, dB/dt groß, Abstand 40 mm, nicht umgepolt, festgehalten, t = 2,55 ms");
    switch (GetParam().format) {
    case PictureFormat::Png:
        EXPECT_EQ(QImage::fromData(encoded).size(), QSize(2 * CaptionedGraphsWidth, 2 * CaptionedGraphsHeight));
        break;
    case PictureFormat::Svg: {
        const QString svg = QString::fromUtf8(encoded);
        EXPECT_TRUE(svg.contains(caption)) << svg.left(400).toStdString();
        EXPECT_TRUE(svg.contains("t = 2,55 ms")) << "the cursor's time";
        EXPECT_TRUE(svg.contains(QString("height=\"%1\"").arg(CaptionedGraphsHeight)));
        break;
    }
    case PictureFormat::Pdf:
        EXPECT_TRUE(PdfText(encoded).simplified().contains(caption)) << PdfText(encoded).toStdString();
        break;
    case PictureFormat::Csv:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Render, GraphsPicture,
                         testing::Values(GraphsCase{"Png", PictureFormat::Png}, GraphsCase{"Svg", PictureFormat::Svg},
                                         GraphsCase{"Pdf", PictureFormat::Pdf}),
                         [](const testing::TestParamInfo<GraphsCase>& param) { return std::string(param.param.name); });

} // namespace

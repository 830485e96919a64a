// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The SVG text itself; how programs draw it is tested with the renderer.
#include "picture/SvgPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace induktar {
namespace {

std::string Svg()
{
    Shapes scene;
    scene.push_back(FilledBox{{235, 112.5, 31, 16}, GreyLevel(16)});
    scene.push_back(Label{{10, 20, 30, 40}, "S&<N>\"", 32, true, White});
    const std::vector<Polyline> lines{{Red, {{250, 320}, {250.126, 319.75}, {-0.001, 3}}}};
    return SvgPicture(scene, lines, Frame());
}

// Two decimals at most, no trailing zeros, no "-0".
TEST(SvgPicture, WritesNumbersPlainly)
{
    const std::string svg = Svg();
    EXPECT_NE(svg.find("points=\"250,320 250.13,319.75 0,3\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("y=\"112.5\""), std::string::npos);
    EXPECT_EQ(svg.find("-0"), std::string::npos);
}

TEST(SvgPicture, EscapesTheWordsAndSetsThemFromTheTopOfTheirBox)
{
    const std::string svg = Svg();
    // Liberation Sans rises 29 pixels above its baseline at 32 pixels.
    EXPECT_NE(svg.find("<text x=\"10\" y=\"49\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(">S&amp;&lt;N&gt;&quot;</text>"), std::string::npos) << svg;
}

TEST(SvgPicture, DrawsTheMirrorImageAndLaysTheFrameOverTheLines)
{
    const std::string svg = Svg();
    const auto lines = svg.find("<g id=\"lines\" transform=\"translate(0.5 0.5)\"");
    const auto mirror = svg.find("<use xlink:href=\"#lines\" transform=\"matrix(1 0 0 -1 0 641)\"/>");
    const auto frame = svg.find("<rect x=\"0\" y=\"0\" width=\"780\" height=\"1\" fill=\"#000000\"/>");
    ASSERT_NE(lines, std::string::npos);
    ASSERT_NE(mirror, std::string::npos);
    ASSERT_NE(frame, std::string::npos);
    EXPECT_LT(lines, mirror);
    EXPECT_LT(mirror, frame);
    EXPECT_EQ(SvgPicture({}, {}).find("<use"), std::string::npos);
}

// Shapes alone in a document of their own size; a curve is an open stroke.
TEST(SvgPicture, WritesShapesOfAnySizeWithTheirCurves)
{
    const Shapes shapes{Curve{{{84, 126.5}, {85.08, 120.004}}, 1.5, Blue}};
    const std::string svg = SvgShapes(shapes, 640, 560);
    EXPECT_NE(svg.find("width=\"640\" height=\"560\" viewBox=\"0 0 640 560\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<polyline fill=\"none\" stroke=\"#0000ff\" stroke-width=\"1.5\" stroke-linejoin=\"round\" "
                       "points=\"84,126.5 85.08,120\"/>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.find("<use"), std::string::npos);
}

} // namespace
} // namespace induktar

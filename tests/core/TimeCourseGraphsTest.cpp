// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The graphs of a time course as shapes, and their description in words.
#include "CaseName.h"

#include "picture/LabelWidth.h"
#include "picture/TimeCourseGraphs.h"
#include "texts/TimeCourseDescription.h"
#include "texts/TimeCourseTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace induktar {
namespace {

template <class Shape>
std::vector<Shape> All(const Shapes& shapes)
{
    std::vector<Shape> found;
    for (const SceneShape& shape : shapes) {
        if (const auto* s = std::get_if<Shape>(&shape)) {
            found.push_back(*s);
        }
    }
    return found;
}

std::vector<std::string> Texts(const Shapes& shapes)
{
    std::vector<std::string> texts;
    for (const Label& label : All<Label>(shapes)) {
        texts.push_back(label.text);
    }
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A translation that shows which texts went through it.
Translation English()
{
    return {[](std::string_view german) { return "EN " + std::string(german); }, false};
}

struct GraphsCase {
    const char* name;
    ExperimentSettings settings;
    double cursorInTau;
};

class Graphs : public testing::TestWithParam<GraphsCase> {};

bool Inside(double x, double y)
{
    return x >= 0 && x <= GraphsWidth && y >= 0 && y <= GraphsHeight;
}

// Every curve, stroke and text lies within the graphs' area, whatever the
// values and however wide the translated texts are set.
TEST_P(Graphs, StayWithinTheirArea)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    for (const Translation& translation : {Translation{}, English()}) {
        const Shapes shapes = TimeCourseGraphs(course, GetParam().cursorInTau * course.experiment.Tau(), translation);
        for (const Curve& curve : All<Curve>(shapes)) {
            for (const ShapePoint& p : curve.points) {
                ASSERT_TRUE(Inside(p.x, p.y)) << p.x << ", " << p.y;
            }
        }
        for (const Bar& bar : All<Bar>(shapes)) {
            EXPECT_TRUE(Inside(bar.x1, bar.y1) && Inside(bar.x2, bar.y2)) << bar.x1 << ", " << bar.y1;
        }
        for (const Label& label : All<Label>(shapes)) {
            EXPECT_TRUE(
                Inside(label.box.left, label.box.top) &&
                Inside(label.box.left + LabelWidth(label.text, label.pixelSize), label.box.top + label.pixelSize))
                << label.text;
        }
    }
}

// Five curves, i, Phi_m, Phi, I and F, each through every sample, two of them
// in one graph told apart by colour; a cursor point on each at the cursor.
TEST_P(Graphs, DrawEveryQuantityWithItsCursor)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    const Shapes shapes = TimeCourseGraphs(course, GetParam().cursorInTau * course.experiment.Tau(), {});
    const std::vector<Curve> curves = All<Curve>(shapes);
    ASSERT_EQ(curves.size(), 5U);
    for (const Curve& curve : curves) {
        EXPECT_EQ(curve.points.size(), course.samples.size());
        EXPECT_LT(curve.points.front().x, curve.points.back().x);
    }
    EXPECT_NE(curves[1].color, curves[2].color);
    const std::vector<Disc> cursorPoints = All<Disc>(shapes);
    ASSERT_EQ(cursorPoints.size(), curves.size());
    // The cursor lies on a sample: each point is that sample's point of its curve.
    const auto sample = static_cast<std::size_t>(GetParam().cursorInTau * 100);
    for (std::size_t k = 0; k < curves.size(); ++k) {
        EXPECT_NEAR(cursorPoints[k].cx, curves[k].points[sample].x, 1e-9);
        EXPECT_NEAR(cursorPoints[k].cy, curves[k].points[sample].y, 1e-9);
        EXPECT_EQ(cursorPoints[k].color, curves[k].color);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TimeCourse, Graphs,
    testing::Values(GraphsCase{"SwitchingOn", {true, true, false, 40, RingMaterial::Aluminium}, 0.2},
                    GraphsCase{"SwitchingOffReversedSlow", {false, false, true, 0, RingMaterial::Copper}, 1.0},
                    GraphsCase{"SuperconductingAtTheEnd", {true, true, false, 100, RingMaterial::Superconducting}, 10},
                    GraphsCase{"SlottedAtTheStart", {false, true, false, 70, RingMaterial::Slotted}, 0}),
    test::CaseName{});

// Titles and legend through the caller's translation, numbers with the
// caller's decimal separator, and units on the ticks.
TEST(TimeCourseGraphs, TakeTheCallersLanguage)
{
    const TimeCourse course = ComputeTimeCourse({true, true, false, 40, RingMaterial::Aluminium});
    const std::vector<std::string> english = Texts(TimeCourseGraphs(course, 1.86e-3, English()));
    for (const std::string_view title : {CoilCurrentTitle, FluxTitle, MagnetFluxLegend, TotalFluxLegend,
                                         RingCurrentTitle, ForceTitle, TimeAxisTitle}) {
        EXPECT_TRUE(Has(english, "EN " + std::string(title))) << title;
    }
    for (const char* text : {"0.2", "-80 µWb", "20 A", "15 mN", "100 ms", "I = 23.1 A", "t = 1.86 ms"}) {
        EXPECT_TRUE(Has(english, text)) << text;
    }
    const std::vector<std::string> german = Texts(TimeCourseGraphs(course, 1.86e-3, {}));
    for (const std::string& text : {std::string(CoilCurrentTitle), std::string("0,2"), std::string("I = 23,1 A")}) {
        EXPECT_TRUE(Has(german, text)) << text;
    }
}

struct DescriptionCase {
    const char* name;
    ExperimentSettings settings;
    std::vector<std::string> parts;
};

class Description : public testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, SaysWhatTheGraphsShow)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    const std::string text = TimeCourseDescription(course, 1.86e-3, {});
    for (const std::string& part : GetParam().parts) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TimeCourse, Description,
    testing::Values(DescriptionCase{"PushedAway",
                                    {true, true, false, 40, RingMaterial::Aluminium},
                                    {"Einschalten des Elektromagneten: Aluminiumring, Abstand 40 mm, τ = 10 ms.",
                                     "von 0 bis 100 ms", "seinen größten Betrag, 23,1 A, nach 1,86 ms.",
                                     "Kraftstoß von 0,360 mN·s und wird abgestoßen.",
                                     "Bei t = 1,86 ms: Spulenstrom 17,0 %", "Ringstrom 23,1 A, Kraft 9,57 mN."}},
                    DescriptionCase{"PulledIn",
                                    {false, false, true, 40, RingMaterial::Copper},
                                    {"Ausschalten des Elektromagneten: Kupferring", "τ = 20 ms.",
                                     "Der Magnet ist umgepolt.", "von 0 bis 200 ms", "und wird angezogen."}},
                    DescriptionCase{"FluxTrapped",
                                    {false, true, false, 40, RingMaterial::Superconducting},
                                    {"nach 100 ms.", std::string(NoteText(CourseNote::FluxTrapped))}},
                    DescriptionCase{"Slotted",
                                    {true, true, false, 40, RingMaterial::Slotted},
                                    {std::string(NoCurrentSentence), "Ringstrom 0 A, Kraft 0 mN."}}),
    test::CaseName{});

// Every sentence through the translation, with its numbers put in.
TEST(TimeCourseDescription, TakesTheCallersLanguage)
{
    const TimeCourse course = ComputeTimeCourse({true, true, false, 40, RingMaterial::Aluminium});
    const std::string text = TimeCourseDescription(course, 1.86e-3, English());
    EXPECT_EQ(text.rfind("EN Einschalten des Elektromagneten: EN Aluminiumring, Abstand 40 mm, τ = 10 ms.", 0), 0U)
        << text;
    EXPECT_NE(text.find("EN Der Ringstrom erreicht seinen größten Betrag, 23.1 A, nach 1.86 ms."), std::string::npos)
        << text;
    EXPECT_NE(text.find("0.360 mN·s und wird EN abgestoßen."), std::string::npos) << text;
    EXPECT_EQ(text.find(','), text.find(", ")) << text;
}

} // namespace
} // namespace induktar

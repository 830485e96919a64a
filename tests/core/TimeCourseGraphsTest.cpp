// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The graphs of a time course as shapes, and their description in words.
#include "CaseName.h"

#include "layout/WindowPlacement.h"
#include "model/CourseRange.h"
#include "picture/LabelWidth.h"
#include "picture/TimeCourseGraphs.h"
#include "texts/CourseReadout.h"
#include "texts/CourseUnits.h"
#include "texts/NumberText.h"
#include "texts/TimeCourseDescription.h"
#include "texts/TimeCourseTexts.h"
#include "texts/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Seven curves, i and I relative to its largest, Phi_m, Phi and L I, I and F,
// each through every sample, those of one graph told apart by colour; the
// slotted ring, without current, has no I relative to its largest nor L I. A
// cursor point on each at the cursor.
TEST_P(Graphs, DrawEveryQuantityWithItsCursor)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    const Shapes shapes = TimeCourseGraphs(course, GetParam().cursorInTau * course.experiment.Tau(), {});
    const std::vector<Curve> curves = All<Curve>(shapes);
    ASSERT_EQ(curves.size(), GetParam().settings.Ring == RingMaterial::Slotted ? 5U : 7U);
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
    for (const std::string_view title :
         {CoilCurrentLegend, RelativeRingCurrentLegend, MagnetFluxLegend, TotalFluxLegend, RingFluxLegend,
          RingCurrentTitle, ForceTitle, TimeAxisTitle}) {
        EXPECT_TRUE(Has(english, "EN " + std::string(title))) << title;
    }
    for (const char* text : {"0.2", "-80 µWb", "20 A", "15 mN", "100 ms", "I = 23.1 A", "t = 1.86 ms"}) {
        EXPECT_TRUE(Has(english, text)) << text;
    }
    const std::vector<std::string> german = Texts(TimeCourseGraphs(course, 1.86e-3, {}));
    for (const std::string& text : {std::string(CoilCurrentLegend), std::string("0,2"), std::string("I = 23,1 A")}) {
        EXPECT_TRUE(Has(german, text)) << text;
    }
}

// The most significant digits of any number in the text: its digits after
// the leading zeros, "0,0000454" has three. The course's length, a whole
// number of milliseconds such as "100", and tau are counted too.
int MostSignificantDigits(const std::string& text)
{
    int most = 0;
    int digits = 0;
    bool leading = true;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        const char c = k < text.size() ? text[k] : ' ';
        const bool separator = (c == ',' || c == '.') && k + 1 < text.size() && std::isdigit(text[k + 1]) != 0 &&
                               k > 0 && std::isdigit(text[k - 1]) != 0;
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            leading = leading && c == '0';
            digits += leading ? 0 : 1;
        } else if (!separator) {
            most = std::max(most, digits);
            digits = 0;
            leading = true;
        }
    }
    return most;
}

// The readouts at the cursor, on the graphs and in the description alike:
// three significant figures, and a value that is zero within the numerical
// accuracy of its graph shown as 0.
struct ReadoutCase {
    const char* name;
    ExperimentSettings settings;
    double cursorInTau;
    std::vector<std::string> graphTexts;
    std::vector<std::string> descriptionParts;
};

class Readouts : public testing::TestWithParam<ReadoutCase> {};

TEST_P(Readouts, RoundToWhatTheyMean)
{
    const ReadoutCase& c = GetParam();
    const TimeCourse course = ComputeTimeCourse(c.settings);
    const double time = c.cursorInTau * course.experiment.Tau();
    const std::vector<std::string> texts = Texts(TimeCourseCursor(course, time, {}));
    for (const std::string& text : c.graphTexts) {
        EXPECT_TRUE(Has(texts, text)) << text << " among " << testing::PrintToString(texts);
    }
    const std::string description = TimeCourseDescription(course, time, {});
    for (const std::string& part : c.descriptionParts) {
        EXPECT_NE(description.find(part), std::string::npos) << part << "\n" << description;
    }
    // No number in a readout has more than three significant figures.
    for (const std::string& text : texts) {
        EXPECT_LE(MostSignificantDigits(text), 3) << text;
    }
    EXPECT_LE(MostSignificantDigits(description), 3) << description;
}

INSTANTIATE_TEST_SUITE_P(
    TimeCourse, Readouts,
    testing::Values(
        // Phi = Phi_m + L I cancels to rounding leftovers (about 3e-16 of Phi_m) for the superconducting ring.
        ReadoutCase{"SuperconductingTotalFluxAtThePeak",
                    {true, true, false, 40, RingMaterial::Superconducting},
                    0.186,
                    {"Φm = -15,0; Φ = 0 µWb", "I = 75,0 A"},
                    {"Gesamtfluss 0 µWb"}},
        ReadoutCase{"SuperconductingTotalFluxAtTheEnd",
                    {true, true, false, 40, RingMaterial::Superconducting},
                    10,
                    {"Φm = -88,3; Φ = 0 µWb", "I = 442 A", "t = 100 ms"},
                    {"Gesamtfluss 0 µWb"}},
        // A real value that small stays: the force at the end of switching off is e^-20 of its largest.
        ReadoutCase{"SmallButRealForceAtTheEndOfSwitchingOff",
                    {false, true, false, 40, RingMaterial::Aluminium},
                    10,
                    {"F = -0,000000149 mN", "i = 0,0000454"},
                    {"Kraft -0,000000149 mN."}},
        ReadoutCase{"AluminiumAtThePeak",
                    {true, true, false, 40, RingMaterial::Aluminium},
                    0.186,
                    {"I = 23,1 A", "F = 9,57 mN", "i = 0,170"},
                    {"Ringstrom 23,1 A, Kraft 9,57 mN."}}),
    test::CaseName{});

// A value that is zero within the numerical accuracy of its graph becomes
// exactly zero; one just above it, and every real value, stays as it is.
TEST(CourseReadout, KeepsRealValuesAndDropsRoundingLeftovers)
{
    const TimeCourse course = ComputeTimeCourse({false, true, false, 40, RingMaterial::Aluminium});
    const TimeSample raw = course.experiment.At(course.experiment.Duration());
    const TimeSample read = ReadoutAt(course, course.experiment.Duration());
    EXPECT_NE(raw.force, 0.0);
    EXPECT_EQ(read.force, raw.force);
    EXPECT_EQ(read.ringCurrent, raw.ringCurrent);
    const TimeCourse superconducting = ComputeTimeCourse({true, true, false, 40, RingMaterial::Superconducting});
    for (const double tau : {0.5, 1.0, 3.0, 10.0}) {
        const double time = tau * superconducting.experiment.Tau();
        EXPECT_EQ(ReadoutAt(superconducting, time).ringFlux, 0.0) << tau;
        EXPECT_EQ(ReadoutAt(superconducting, time).magnetFlux, superconducting.experiment.At(time).magnetFlux) << tau;
    }
}

// The readouts at the cursor never lie over the titles or the legend, for any
// ring, switching and instant, in German and in English.
TEST(TimeCourseGraphs, ReadoutsLeaveTitlesAndLegendFree)
{
    for (const RingMaterial ring : AllRingMaterials) {
        for (const bool on : {true, false}) {
            const TimeCourse course = ComputeTimeCourse({on, true, false, 40, ring});
            for (const Translation& translation : {Translation{}, TranslationInto("en", TimeCourseContext)}) {
                const std::vector<Label> fixed = All<Label>(TimeCourseGraphs(course, translation));
                for (const double tau : {0.0, 0.05, 0.186, 0.5, 1.0, 3.0, 10.0}) {
                    const double time = tau * course.experiment.Tau();
                    for (const Label& readout : All<Label>(TimeCourseCursor(course, time, translation))) {
                        const double left = readout.box.left;
                        const double right = left + LabelWidth(readout.text, readout.pixelSize);
                        for (const Label& label : fixed) {
                            const bool sameRow = std::abs(label.box.top - readout.box.top) < readout.pixelSize;
                            const double labelRight = label.box.left + LabelWidth(label.text, label.pixelSize);
                            EXPECT_FALSE(sameRow && left < labelRight && label.box.left < right)
                                << readout.text << " covers " << label.text << " (" << RingText(ring) << ", " << on
                                << ", " << tau << " tau)";
                        }
                    }
                }
            }
        }
    }
}

struct DescriptionCase {
    const char* name;
    ExperimentSettings settings;
    std::vector<std::string> parts;
    std::vector<std::string> absent = {}; // what does not hold for this course
};

class Description : public testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, SaysWhatTheGraphsShow)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    const std::string text = TimeCourseDescription(course, 1.86e-3, {});
    for (const std::string& part : GetParam().parts) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    for (const std::string& part : GetParam().absent) {
        EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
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
                                    {std::string(NoCurrentSentence), "Ringstrom 0 A, Kraft 0 mN."}},
                    // Position 40 at 50 Hz, as the figures of the physics document.
                    DescriptionCase{"AlternatingHeld",
                                    {true, true, false, 40, RingMaterial::Aluminium, CoilDrive::Alternating, 50},
                                    {"Wechselstrom von 50 Hz im Elektromagneten: Aluminiumring, Abstand 40 mm.",
                                     "die Amplitude 85,8 A und läuft dem Spulenstrom um 101° nach (φ = 11,2°).",
                                     "Im Mittel wirkt auf den Ring die Kraft 20,3 mN: Er wird abgestoßen.",
                                     "Spulenstrom 55,2 % der Amplitude"},
                                    {"τ", "Einschalten", "Kraftstoß", "größten Betrag", "Endwert", "hängt frei"}},
                    DescriptionCase{"AlternatingFree",
                                    {true, true, false, 40, RingMaterial::Copper, CoilDrive::Alternating, 50, true},
                                    {"Wechselstrom von 50 Hz im Elektromagneten: Kupferring",
                                     "Der Ring hängt frei an seinem Faden.",
                                     "In der letzten Periode wirkt auf den Ring im Mittel die Kraft ",
                                     "Der Ring schwingt am weitesten "},
                                    {"τ", "Einschalten", "Im Mittel wirkt"}},
                    DescriptionCase{"DirectFree",
                                    {true, true, false, 40, RingMaterial::ColdAluminium, CoilDrive::Direct, 50, true},
                                    {"Einschalten des Elektromagneten: Aluminiumring in flüssigem Stickstoff",
                                     "Der Ring hängt frei an seinem Faden.", "Kraftstoß von",
                                     "Der Ring schwingt am weitesten 3,89 cm aus, nach 0,433 s; er ist höchstens "
                                     "20,5 cm/s schnell."}}),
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

namespace induktar {
namespace {

struct RangeCase {
    const char* name;
    ExperimentSettings settings;
    double shownMs;
};

class Ranges : public testing::TestWithParam<RangeCase> {};

// "Anfang" shows the ring current rising, peaking and coming within a tenth
// of its peak of its final value, rounded up to a round time; "ganzer Verlauf"
// the ten time constants.
TEST_P(Ranges, TheBeginningShowsTheRingCurrentsEvent)
{
    const RangeCase& c = GetParam();
    const TimeCourse course = ComputeTimeCourse(c.settings);
    const double shown = ShownDuration(course, CourseRange::Beginning);
    EXPECT_NEAR(1e3 * shown, c.shownMs, 1e-9);
    EXPECT_EQ(ShownDuration(course, CourseRange::Whole), course.experiment.Duration());
    // The superconducting ring's current keeps its peak at the end: it is shown until it settles.
    if (c.settings.Ring != RingMaterial::Superconducting) {
        EXPECT_LT(course.peakTime, shown);
    }
    // Within a tenth from the end of the part shown on; not yet a little before its settling.
    const double scale = course.peakCurrent != 0 ? std::abs(course.peakCurrent) : 1.0;
    const TimeSample end = course.samples.back();
    const double finalValue = course.peakCurrent != 0 ? end.ringCurrent : end.coilCurrent;
    const TimeSample at = course.experiment.At(shown);
    EXPECT_LE(std::abs((course.peakCurrent != 0 ? at.ringCurrent : at.coilCurrent) - finalValue), 0.1 * scale);
    // The graphs' time axis ends there.
    const std::vector<std::string> texts = Texts(TimeCourseGraphs(course, 0, {}, shown));
    EXPECT_TRUE(Has(texts, std::to_string(static_cast<int>(c.shownMs)) + " ms")) << testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(
    TimeCourse, Ranges,
    testing::Values(RangeCase{"AluminiumLarge", {true, true, false, 40, RingMaterial::Aluminium}, 30},
                    RangeCase{"AluminiumSmall", {true, false, false, 40, RingMaterial::Aluminium}, 50},
                    RangeCase{"AluminiumOff", {false, true, false, 40, RingMaterial::Aluminium}, 30},
                    RangeCase{"Copper", {true, true, false, 40, RingMaterial::Copper}, 30},
                    RangeCase{"ColdAluminium", {true, true, false, 40, RingMaterial::ColdAluminium}, 50},
                    RangeCase{"SuperconductingSettles", {true, true, false, 40, RingMaterial::Superconducting}, 25},
                    RangeCase{"SuperconductingOffSmall", {false, false, false, 40, RingMaterial::Superconducting}, 50},
                    RangeCase{"SlottedFollowsTheCoil", {true, true, false, 40, RingMaterial::Slotted}, 25}),
    test::CaseName{});

} // namespace
} // namespace induktar

namespace induktar {
namespace {

ExperimentSettings Setting(RingMaterial ring, CoilDrive drive, bool free, int frequency = DefaultDriveFrequency)
{
    ExperimentSettings settings;
    settings.Ring = ring;
    settings.Drive = drive;
    settings.RingFree = free;
    settings.Frequency = frequency;
    return settings;
}

// What the graphs hold for each drive and suspension.
struct ContentCase {
    const char* name;
    ExperimentSettings settings;
    std::size_t curves; // i, I relative, Phi_m, Phi, L I, I, F and x where they apply
    bool displacement;  // the free ring's graph of x
    bool meanForce;     // the dashed line at <F>, for the held ring
};

class GraphsContent : public testing::TestWithParam<ContentCase> {};

std::vector<Label> LabelsStartingWith(const Shapes& shapes, const std::string& start)
{
    std::vector<Label> found;
    for (const Label& label : All<Label>(shapes)) {
        if (label.text.rfind(start, 0) == 0) {
            found.push_back(label);
        }
    }
    return found;
}

TEST_P(GraphsContent, HoldWhatTheDriveAndSuspensionShow)
{
    const ContentCase& c = GetParam();
    const TimeCourse course = ComputeTimeCourse(c.settings);
    for (const Translation& translation : {Translation{}, TranslationInto("en", TimeCourseContext)}) {
        const Shapes shapes = TimeCourseGraphs(course, 0.25 * course.experiment.Duration(), translation,
                                               ShownDuration(course, DefaultRange(c.settings)));
        EXPECT_EQ(All<Curve>(shapes).size(), c.curves);
        EXPECT_EQ(All<Disc>(shapes).size(), c.curves) << "a cursor point on each curve";
        const std::vector<std::string> texts = Texts(shapes);
        EXPECT_EQ(Has(texts, translation(DisplacementTitle)), c.displacement);
        EXPECT_EQ(LabelsStartingWith(shapes, "x = ").size(), c.displacement ? 1U : 0U);
        EXPECT_EQ(LabelsStartingWith(shapes, "⟨F⟩ = ").size(), c.meanForce ? 1U : 0U);
        const bool alternating = c.settings.Drive == CoilDrive::Alternating;
        EXPECT_TRUE(Has(texts, translation(alternating ? AlternatingCoilCurrentLegend : CoilCurrentLegend)));
        EXPECT_FALSE(Has(texts, translation(alternating ? CoilCurrentLegend : AlternatingCoilCurrentLegend)));
        const bool current = c.settings.Ring != RingMaterial::Slotted;
        EXPECT_EQ(Has(texts, translation(RelativeRingCurrentLegend)), current);
        EXPECT_EQ(Has(texts, translation(RingFluxLegend)), current);
        // Every curve and text within the area, in five graphs as in four.
        for (const Curve& curve : All<Curve>(shapes)) {
            for (const ShapePoint& p : curve.points) {
                ASSERT_TRUE(Inside(p.x, p.y)) << p.x << ", " << p.y;
            }
        }
        for (const Label& label : All<Label>(shapes)) {
            EXPECT_TRUE(
                Inside(label.box.left + LabelWidth(label.text, label.pixelSize), label.box.top + label.pixelSize))
                << label.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DrivesAndSuspensions, GraphsContent,
    testing::Values(
        ContentCase{"HeldDirect", Setting(RingMaterial::Aluminium, CoilDrive::Direct, false), 7, false, false},
        ContentCase{"HeldAlternating", Setting(RingMaterial::Aluminium, CoilDrive::Alternating, false), 7, false, true},
        ContentCase{"FreeDirect", Setting(RingMaterial::ColdAluminium, CoilDrive::Direct, true), 8, true, false},
        // The free ring's mean force changes as it swings: no line at the last period's.
        ContentCase{"FreeAlternating", Setting(RingMaterial::Copper, CoilDrive::Alternating, true), 8, true, false},
        // The superconducting ring, whose mass is left open, stays held.
        ContentCase{"SuperconductingStaysHeld", Setting(RingMaterial::Superconducting, CoilDrive::Alternating, true), 7,
                    false, true},
        ContentCase{"SlottedHeldAlternating", Setting(RingMaterial::Slotted, CoilDrive::Alternating, false), 5, false,
                    true}),
    test::CaseName{});

// The straight line y = a + b v through which a curve drew two samples'
// values, to read other values back from it.
struct LinearMap {
    double a;
    double b;

    static LinearMap Through(double v1, double y1, double v2, double y2)
    {
        const double b = (y2 - y1) / (v2 - v1);
        return {y1 - b * v1, b};
    }
    double Y(double v) const { return a + b * v; }
    double Value(double y) const { return (y - a) / b; }
};

// The samples the graphs drew over the part shown, as they drew them.
std::vector<TimeSample> SamplesShown(const TimeCourse& course, double shown)
{
    const std::size_t intervals = course.samples.size() - 1;
    std::vector<TimeSample> samples;
    for (std::size_t k = 0; k <= intervals; ++k) {
        samples.push_back(course.experiment.At(shown * static_cast<double>(k) / static_cast<double>(intervals)));
    }
    return samples;
}

// The dashed line lies at <F> of the course's figures, within a pixel of
// where the force curve would draw that value, and says it.
TEST(GraphsContent, TheMeanForceLineLiesAtTheMeanForce)
{
    for (const RingMaterial ring :
         {RingMaterial::Aluminium, RingMaterial::Copper, RingMaterial::ColdAluminium, RingMaterial::Superconducting}) {
        const TimeCourse course = ComputeTimeCourse(Setting(ring, CoilDrive::Alternating, false));
        const Shapes shapes = TimeCourseGraphs(course, {}, course.experiment.Duration());
        const Curve force = All<Curve>(shapes).at(6);
        const std::size_t peak = static_cast<std::size_t>(
            std::max_element(course.samples.begin(), course.samples.end(),
                             [](const TimeSample& x, const TimeSample& y) { return x.force < y.force; }) -
            course.samples.begin());
        // In the graph's unit, mN or N.
        const DisplayUnit unit = UnitsOf(course).force;
        const LinearMap map = LinearMap::Through(unit.perSi * course.samples[0].force, force.points[0].y,
                                                 unit.perSi * course.samples[peak].force, force.points[peak].y);
        const double mean = unit.perSi * course.alternating->meanForce;
        const std::vector<Label> labels = LabelsStartingWith(shapes, "⟨F⟩ = ");
        ASSERT_EQ(labels.size(), 1U) << RingText(ring);
        EXPECT_EQ(labels[0].text, "⟨F⟩ = " + RoundedText(mean, 3, ',') + " " + std::string(unit.symbol));
        int dashes = 0;
        for (const Bar& bar : All<Bar>(shapes)) {
            if (bar.color == labels[0].color) {
                ++dashes;
                EXPECT_EQ(bar.y1, bar.y2);
                EXPECT_NEAR(bar.y1, map.Y(mean), 1.0) << RingText(ring);
            }
        }
        EXPECT_GT(dashes, 20) << "a dashed line across the plot";
    }
}

// The top graph draws the ring current relative to its largest magnitude
// over the part shown, on the coil current's axis: its largest magnitude is
// 1 there, and each value I / |I|max.
TEST(GraphsContent, TheRingCurrentSharesTheCoilCurrentsAxis)
{
    for (const ExperimentSettings& settings : {Setting(RingMaterial::Aluminium, CoilDrive::Alternating, false),
                                               Setting(RingMaterial::ColdAluminium, CoilDrive::Direct, false),
                                               Setting(RingMaterial::Copper, CoilDrive::Alternating, true, 120)}) {
        const TimeCourse course = ComputeTimeCourse(settings);
        const double shown = ShownDuration(course, CourseRange::Beginning);
        const std::vector<TimeSample> samples = SamplesShown(course, shown);
        const std::vector<Curve> curves = All<Curve>(TimeCourseGraphs(course, {}, shown));
        const Curve& coil = curves.at(0);
        const Curve& ring = curves.at(1);
        ASSERT_EQ(ring.points.size(), samples.size());
        std::size_t high = 0;
        for (std::size_t k = 0; k < samples.size(); ++k) {
            high = std::abs(samples[k].coilCurrent) > std::abs(samples[high].coilCurrent) ? k : high;
        }
        const LinearMap map = LinearMap::Through(samples[0].coilCurrent, coil.points[0].y, samples[high].coilCurrent,
                                                 coil.points[high].y);
        double largest = 0;
        for (const TimeSample& s : samples) {
            largest = std::max(largest, std::abs(s.ringCurrent));
        }
        double drawnLargest = 0;
        for (std::size_t k = 0; k < samples.size(); ++k) {
            const double drawn = map.Value(ring.points[k].y);
            EXPECT_NEAR(drawn, samples[k].ringCurrent / largest, 1e-9);
            drawnLargest = std::max(drawnLargest, std::abs(drawn));
        }
        EXPECT_NEAR(drawnLargest, 1.0, 1e-9);
    }
}

// No text of the graphs, in any of their forms, is set smaller than 14 pixels
// where the companion shows on a 1920 x 1080 screen: on the desktop as the
// two windows are placed together, on the page side by side the windows'
// margin apart, as its script fits them.
TEST(GraphsContent, NoTextUnderFourteenPixelsAt1920)
{
    const double desktop = PlaceTogether({0, 0, 1920, 1080}, {}, MainContent, CompanionContent).scale;
    const double page = ScaleToFit({1920, 1080}, {ContentWidth + WindowMargin + CompanionWidth, ContentHeight});
    const double scale = std::min(desktop, page);
    EXPECT_LT(scale, 1.0) << "the page shows the windows a little smaller than designed";
    for (const ExperimentSettings& settings : {Setting(RingMaterial::Aluminium, CoilDrive::Direct, false),
                                               Setting(RingMaterial::Copper, CoilDrive::Alternating, false),
                                               Setting(RingMaterial::ColdAluminium, CoilDrive::Alternating, true)}) {
        const TimeCourse course = ComputeTimeCourse(settings);
        const Shapes shapes = TimeCourseGraphs(course, 0.1 * course.experiment.Duration(), English());
        for (const Label& label : All<Label>(shapes)) {
            EXPECT_GE(label.pixelSize * scale, 14.0) << label.text;
        }
    }
}

} // namespace
} // namespace induktar

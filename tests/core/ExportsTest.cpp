// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What the time course's files, copies and prints say they show: the caption,
// the file names, the captioned graphs and the table in each language.
#include "CaseName.h"

#include "picture/CaptionedGraphs.h"
#include "picture/LabelWidth.h"
#include "picture/TimeCourseCsv.h"
#include "texts/ExportCaption.h"
#include "texts/TimeCourseTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace induktar {
namespace {

// Every text here comes from the time-course context, so captions, file names and headers are
// those texts in the given language code.
Translation In(const std::string& language)
{
    return TranslationInto(language, TimeCourseContext);
}

// The settings are given in order: switching on, dB/dt large, reversed polarity, distance, ring
// material, then optionally the drive, its frequency in Hz and hanging free. For example, {false,
// false, true, 0, Copper} reads "Ausschalten, dB/dt klein, Abstand 0 mm, umgepolt". A row with
// only five values is captioned as held. An empty time leaves the instant off the caption.
struct CaptionCase {
    const char* name;
    ExperimentSettings settings;
    std::optional<double> time;
    std::string language;
    std::string caption;
    std::string csvName;
};

class Captions : public testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, SayRingSwitchingDbDtPositionPolarityAndInstant)
{
    const CaptionCase& c = GetParam();
    // The instant is given in seconds and shown in milliseconds with the language's decimal mark:
    // 1.86e-3 gives "1,86 ms" in German, 0.2 gives "200 ms" and 0.0 gives "0 ms".
    EXPECT_EQ(ExportCaption(c.settings, c.time, In(c.language)), c.caption);
    // The extension is passed in and added after the name. The name holds the material, then
    // "ein"/"aus" for direct current or the drive and frequency ("Wechselstrom-50Hz", "AC-10Hz")
    // for alternating current, and "-frei" only when the ring hangs free.
    EXPECT_EQ(ExportFileName(c.settings, "csv", In(c.language)), c.csvName);
}

// The rows cover all five materials, both languages, both drives, held and free, distances 0 to
// 100, and captions with and without the instant.
INSTANTIATE_TEST_SUITE_P(
    Exports, Captions,
    testing::Values(
        CaptionCase{"AluminiumSwitchingOn",
                    {true, true, false, 40, RingMaterial::Aluminium},
                    1.86e-3,
                    "de",
                    "Aluminiumring, Einschalten, dB/dt groß, Abstand 40 mm, nicht umgepolt, festgehalten, t = 1,86 ms",
                    "Zeitverlauf-Aluminium-ein.csv"},
        CaptionCase{"CopperSwitchingOffReversedSlow",
                    {false, false, true, 0, RingMaterial::Copper},
                    0.2,
                    "de",
                    "Kupferring, Ausschalten, dB/dt klein, Abstand 0 mm, umgepolt, festgehalten, t = 200 ms",
                    "Zeitverlauf-Kupfer-aus.csv"},
        CaptionCase{"ColdAluminiumWithoutInstant",
                    {true, true, false, 100, RingMaterial::ColdAluminium},
                    std::nullopt,
                    "de",
                    "Aluminiumring in flüssigem Stickstoff, Einschalten, dB/dt groß, Abstand 100 mm, nicht umgepolt, "
                    "festgehalten",
                    "Zeitverlauf-Aluminium-kalt-ein.csv"},
        CaptionCase{
            "SuperconductingInEnglish",
            {false, true, true, 40, RingMaterial::Superconducting},
            0.0105,
            "en",
            "superconducting ring, switching off, dB/dt large, distance 40 mm, reversed polarity, held, t = 10.5 ms",
            "Time-course-superconducting-off.csv"},
        CaptionCase{"SlottedInEnglish",
                    {true, false, false, 70, RingMaterial::Slotted},
                    0.0,
                    "en",
                    "slotted ring, switching on, dB/dt small, distance 70 mm, normal polarity, held, t = 0 ms",
                    "Time-course-slotted-on.csv"},
        // Under alternating current the caption says the frequency and that
        // the switching and dB/dt, still set in the main window, do not apply.
        CaptionCase{"AlternatingHeld",
                    {true, true, false, 40, RingMaterial::Copper, CoilDrive::Alternating, 50, false},
                    0.0123,
                    "de",
                    "Kupferring, Wechselstrom 50 Hz (Schalten und dB/dt entfallen), Abstand 40 mm, nicht umgepolt, "
                    "festgehalten, t = 12,3 ms",
                    "Zeitverlauf-Kupfer-Wechselstrom-50Hz.csv"},
        CaptionCase{"AlternatingFreeSwitchedOff",
                    {false, false, true, 70, RingMaterial::ColdAluminium, CoilDrive::Alternating, 1000, true},
                    1.5,
                    "de",
                    "Aluminiumring in flüssigem Stickstoff, Wechselstrom 1000 Hz (Schalten und dB/dt entfallen), "
                    "Abstand 70 mm, umgepolt, hängt frei, t = 1500 ms",
                    "Zeitverlauf-Aluminium-kalt-Wechselstrom-1000Hz-frei.csv"},
        CaptionCase{"DirectFree",
                    {false, true, false, 40, RingMaterial::Aluminium, CoilDrive::Direct, 50, true},
                    std::nullopt,
                    "de",
                    "Aluminiumring, Ausschalten, dB/dt groß, Abstand 40 mm, nicht umgepolt, hängt frei",
                    "Zeitverlauf-Aluminium-aus-frei.csv"},
        CaptionCase{"AlternatingHeldInEnglish",
                    {false, false, false, 40, RingMaterial::Aluminium, CoilDrive::Alternating, 10, false},
                    0.25,
                    "en",
                    "aluminium ring, alternating current 10 Hz (switching and dB/dt do not apply), distance 40 mm, "
                    "normal polarity, held, t = 250 ms",
                    "Time-course-aluminium-AC-10Hz.csv"},
        CaptionCase{"DirectFreeInEnglish",
                    {true, false, true, 0, RingMaterial::Copper, CoilDrive::Direct, 50, true},
                    0.0,
                    "en",
                    "copper ring, switching on, dB/dt small, distance 0 mm, reversed polarity, hanging free, t = 0 ms",
                    "Time-course-copper-on-free.csv"},
        CaptionCase{"AlternatingFreeInEnglish",
                    {true, true, false, 40, RingMaterial::Slotted, CoilDrive::Alternating, 50, true},
                    std::nullopt,
                    "en",
                    "slotted ring, alternating current 50 Hz (switching and dB/dt do not apply), distance 40 mm, "
                    "normal polarity, hanging free",
                    "Time-course-slotted-AC-50Hz-free.csv"}),
    test::CaseName{});

// A picture of the drawing area at an instant says last which ring field it draws.
TEST(Exports, PictureCaptionSaysWhichRingFieldItDraws)
{
    const ExperimentSettings settings{true, true, false, 40, RingMaterial::Aluminium};
    const std::string graphs = ExportCaption(settings, 0.002, In("de"));
    // With no ring field strength the caption is exactly the graphs' caption; a strength that is
    // given is added after one more comma, in the caption's language.
    EXPECT_EQ(ExportCaption(settings, 0.002, In("de"), RingFieldStrength::ToScale), graphs + ", Ringfeld maßstäblich");
    EXPECT_EQ(ExportCaption(settings, 0.002, In("en"), RingFieldStrength::AsInStillPictures),
              ExportCaption(settings, 0.002, In("en")) + ", Ring field strengthened, as in the still pictures");
}

// std::getline splits at each separator: two separators in a row give an empty field, while a
// trailing separator adds no empty field and an empty line gives no fields at all.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, separator);) {
        fields.push_back(field);
    }
    return fields;
}

std::vector<std::string> Lines(const std::string& text)
{
    // A final newline adds no empty line, so the line count below is exactly the number of rows in
    // the table.
    return Split(text, '\n');
}

// Each language has its own field separator and decimal mark: German uses ';' and ',', English
// uses ',' and '.'.
struct TableCase {
    const char* name;
    std::string language;
    char field;
    char decimal;
    std::string header;
};

class Tables : public testing::TestWithParam<TableCase> {};

// The table read back as a spreadsheet of that language reads it: the caption
// in the first cell, a header with the units, then every sample as six
// numbers in the language's decimal notation.
TEST_P(Tables, ReadBackAsColumnsOfNumbers)
{
    const TableCase& c = GetParam();
    const TimeCourse course = ComputeTimeCourse({false, true, false, 40, RingMaterial::Copper});
    // The caption is built from the course's own experiment settings, so it describes the course
    // the table holds.
    const std::string caption = ExportCaption(course.experiment.Settings(), 0.01, In(c.language));
    const std::vector<std::string> lines = Lines(TimeCourseTable(course, caption, In(c.language)));
    // Two lines come before the samples: the caption line and the header.
    ASSERT_EQ(lines.size(), course.samples.size() + 2);
    // The caption is quoted so that separators inside it, such as the commas of an English
    // caption, stay within the first cell.
    EXPECT_EQ(lines[0], "\"" + caption + "\"");
    EXPECT_EQ(lines[1], c.header);
    for (std::size_t k = 0; k < course.samples.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k + 2], c.field);
        ASSERT_EQ(fields.size(), 6U) << lines[k + 2];
        const TimeSample& s = course.samples[k];
        // The column order the header names: time, coil current, magnet flux, total flux, ring
        // current, force.
        const double expected[] = {s.time, s.coilCurrent, s.magnetFlux, s.ringFlux, s.ringCurrent, s.force};
        for (std::size_t column = 0; column < fields.size(); ++column) {
            std::string number = fields[column];
            const char other = c.decimal == ',' ? '.' : ',';
            // A field may hold only its own language's decimal mark. It is then changed to a point
            // so that strtod reads it.
            ASSERT_EQ(number.find(other), std::string::npos) << number;
            for (char& ch : number) {
                ch = ch == c.decimal ? '.' : ch;
            }
            char* end = nullptr;
            const double value = std::strtod(number.c_str(), &end);
            // end must reach the terminator: the whole field is one number with nothing after it.
            ASSERT_EQ(*end, '\0') << fields[column];
            // The relative bound 1e-8 covers the printed precision, and the added 1e-300 keeps the
            // bound above zero, so an expected zero must read back as zero.
            EXPECT_NEAR(value, expected[column], 1e-8 * std::abs(expected[column]) + 1e-300) << fields[column];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exports, Tables,
    testing::Values(TableCase{"German", "de", ';', ',',
                              "Zeit t (s);Spulenstrom i (Anteil);Fluss des Magneten Φm (Wb);Gesamtfluss Φ (Wb);"
                              "Ringstrom I (A);Kraft F (N)"},
                    TableCase{"English", "en", ',', '.', std::string(TimeCourseCsvHeader)}),
    test::CaseName{});

// The renderer's table keeps its machine format, whatever the language.
TEST(Exports, MachineTableHasNoCaption)
{
    const TimeCourse course = ComputeTimeCourse({true, true, false, 40, RingMaterial::Aluminium});
    const std::vector<std::string> lines = Lines(TimeCourseCsv(course));
    // The first line is the header itself, with no caption line above it, and the data rows use
    // commas.
    EXPECT_EQ(lines[0], TimeCourseCsvHeader);
    EXPECT_EQ(Split(lines[1], ',').size(), 6U);
}

// The caption lies beneath the graphs within the picture, on two lines where
// one does not hold it, and the graphs keep their place.
TEST(Exports, CaptionedGraphsCarryTheCaptionBeneath)
{
    const TimeCourse course = ComputeTimeCourse({true, false, false, 100, RingMaterial::ColdAluminium});
    const Shapes graphs = TimeCourseGraphs(course, 0.05, {});
    // The longest: the cooled ring hanging free under alternating current.
    const ExperimentSettings longest{false, false, true, 100, RingMaterial::ColdAluminium, CoilDrive::Alternating,
                                     1000,  true};
    // The captions run from two short words to the longest one in each language, so both the
    // one-line and the two-line layouts are checked.
    for (const std::string& caption :
         {std::string("Kupferring, Einschalten"), ExportCaption(course.experiment.Settings(), 0.05, In("de")),
          ExportCaption(longest, 1.2345, In("de")), ExportCaption(longest, 1.2345, In("en"))}) {
        const Shapes captioned = CaptionedGraphs(graphs, caption);
        // The caption's shapes are added after the graphs, so the graphs keep their positions and
        // only the shapes from graphs.size() on are the caption's.
        ASSERT_GT(captioned.size(), graphs.size());
        std::string words;
        for (std::size_t k = graphs.size(); k < captioned.size(); ++k) {
            // Only labels carry words; any other shape among the added ones is skipped.
            if (const auto* label = std::get_if<Label>(&captioned[k])) {
                // Each label lies wholly inside the band between GraphsHeight and
                // CaptionedGraphsHeight and within the picture's width, measured with LabelWidth.
                EXPECT_GE(label->box.top, GraphsHeight);
                EXPECT_LE(label->box.top + label->pixelSize, CaptionedGraphsHeight);
                EXPECT_GE(label->box.left, 0);
                EXPECT_LE(label->box.left + LabelWidth(label->text, label->pixelSize), CaptionedGraphsWidth);
                words += (words.empty() ? "" : " ") + label->text;
            }
        }
        // Joined with single spaces the labels give the caption back, so wrapping breaks only at
        // spaces and drops no word.
        EXPECT_EQ(words, caption);
    }
}

} // namespace
} // namespace induktar

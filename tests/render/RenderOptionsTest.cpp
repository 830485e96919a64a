// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOptions.h"
#include "translations/Translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using induktar::CoilDrive;
using induktar::ColorScheme;
using induktar::CurrentConvention;
using induktar::ExperimentSettings;
using induktar::InductionExperiment;
using induktar::RingFieldStrength;
using induktar::RingMaterial;
using induktar::SceneSettings;
using induktar::StartPoints;

namespace {

// Puts a program name in front as argument zero, as on a real command line, so each case lists
// only the options. An empty word list therefore means a command line with no options at all.
RenderRequest Parse(const std::vector<std::string>& words)
{
    QStringList arguments{"induktar-render"};
    for (const std::string& w : words) {
        arguments << QString::fromStdString(w);
    }
    return ParseRenderArguments(arguments);
}

// One command line the parser must accept, with the scene settings, lines-only flag and current
// convention it should produce. Every case also names out.png as its output.
struct AcceptedCase {
    const char* name;
    std::vector<std::string> words;
    SceneSettings expected;
    bool linesOnly;
    // Defaults to electron flow, so only cases that pass --current conventional need a fifth
    // value. current_electrons still spells the default out, to show that the word is accepted.
    CurrentConvention convention = CurrentConvention::ElectronFlow;
};

// Starts from default-constructed settings and applies one change, so each case states only where
// it differs from the defaults. A plain function pointer admits only lambdas without captures.
SceneSettings With(void (*change)(SceneSettings&))
{
    SceneSettings s;
    change(s);
    return s;
}

void PrintTo(const AcceptedCase& c, std::ostream* os)
{
    *os << c.name;
}

class AcceptedArguments : public testing::TestWithParam<AcceptedCase> {};

// Besides the settings, every accepted case must report out.png as its output, whether written as
// --output out.png or as --output=out.png.
TEST_P(AcceptedArguments, GiveTheseSettings)
{
    const AcceptedCase& c = GetParam();
    const RenderRequest request = Parse(c.words);
    // ASSERT stops the case on a refusal, and the streamed text shows the parser's message, so a
    // wrongly rejected line explains itself.
    ASSERT_EQ(request.kind, RenderRequest::Kind::Render) << request.text.toStdString();
    // Whole SceneSettings are compared, so an option that also changed some other field fails
    // here.
    EXPECT_EQ(request.options.settings, c.expected);
    EXPECT_EQ(request.options.linesOnly, c.linesOnly);
    EXPECT_EQ(request.options.convention, c.convention);
    EXPECT_EQ(request.options.output, "out.png");
}

// Options appear in both spellings across the cases, as a separate value and joined with '='. The
// defaults case is the baseline, with only --output given.
INSTANTIATE_TEST_SUITE_P(
    RenderOptions, AcceptedArguments,
    testing::Values(AcceptedCase{"defaults", {"--output", "out.png"}, SceneSettings{}, false},
                    AcceptedCase{"ring_added_off",
                                 {"--start", "ring", "--add", "--switch", "off", "--output", "out.png"},
                                 With([](SceneSettings& s) {
                                     s.StartSet = StartPoints::Ring;
                                     s.AddFields = true;
                                     s.SwitchOn = false;
                                 }),
                                 false},
                    AcceptedCase{"small_two_colours_black_reversed",
                                 {"--dbdt", "small", "--colour", "two", "--black", "--reverse", "--output=out.png"},
                                 With([](SceneSettings& s) {
                                     s.LargeDbDt = false;
                                     s.ColorMode = ColorScheme::TwoColors;
                                     s.BlackBackground = true;
                                     s.Reversed = true;
                                 }),
                                 false},
                    AcceptedCase{"single_colour_lines_only",
                                 {"--colour", "single", "--lines-only", "--output", "out.png"},
                                 With([](SceneSettings& s) { s.ColorMode = ColorScheme::Single; }),
                                 true},
                    AcceptedCase{"position_zero",
                                 {"--position", "0", "--output", "out.png"},
                                 With([](SceneSettings& s) { s.MagnetPosition = 0; }),
                                 false},
                    AcceptedCase{"position_hundred",
                                 {"--position=100", "--output", "out.png"},
                                 With([](SceneSettings& s) { s.MagnetPosition = 100; }),
                                 false},
                    AcceptedCase{"current_electrons",
                                 {"--current", "electrons", "--output", "out.png"},
                                 SceneSettings{},
                                 false,
                                 CurrentConvention::ElectronFlow},
                    AcceptedCase{"current_conventional",
                                 {"--start", "ring", "--current=conventional", "--output", "out.png"},
                                 With([](SceneSettings& s) { s.StartSet = StartPoints::Ring; }),
                                 false,
                                 CurrentConvention::Conventional},
                    // The language is installed before parsing; the parser only checks it.
                    AcceptedCase{"language_en", {"--language", "en", "--output", "out.png"}, SceneSettings{}, false},
                    AcceptedCase{"language_de", {"--language=de", "--output", "out.png"}, SceneSettings{}, false}),
    [](const testing::TestParamInfo<AcceptedCase>& row) { return std::string(row.param.name); });

// The experiment in time: the ring, the instant and the table.
struct ExperimentCase {
    const char* name;
    std::vector<std::string> words;
    RingMaterial ring;
    // The expected time is in seconds, though --time takes milliseconds: 0 gives 0.0, 100 gives
    // 0.1 and 150.5 gives 0.1505. It is nullopt when no --time is given.
    std::optional<double> seconds;
    // Chosen from the output name's extension regardless of letter case, so o.CSV still gives Csv.
    PictureFormat format;
    // The slider position from --step, or nullopt when it is absent. The default spares the cases
    // without --step from naming it.
    std::optional<int> step = std::nullopt;
};

void PrintTo(const ExperimentCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExperimentArguments : public testing::TestWithParam<ExperimentCase> {};

TEST_P(ExperimentArguments, GiveThisRingInstantAndFormat)
{
    const ExperimentCase& c = GetParam();
    const RenderRequest request = Parse(c.words);
    ASSERT_EQ(request.kind, RenderRequest::Kind::Render) << request.text.toStdString();
    EXPECT_EQ(request.options.ring, c.ring);
    // Presence is compared first and on its own, so a time that appears or vanishes fails even
    // though the value check below is then skipped.
    EXPECT_EQ(request.options.time.has_value(), c.seconds.has_value());
    if (c.seconds && request.options.time) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so 150.5 ms converted to 0.1505 s
        // need not round exactly.
        EXPECT_DOUBLE_EQ(*request.options.time, *c.seconds);
    }
    // optional<int> compares presence and value at once: nullopt equals only nullopt, and step 0
    // is a real step, distinct from none.
    EXPECT_EQ(request.options.step, c.step);
    EXPECT_EQ(request.options.format, c.format);
}

// Without --ring the ring is aluminium. A .csv output gives the table, while --time or --step with
// a picture output names an instant.
INSTANTIATE_TEST_SUITE_P(
    RenderOptions, ExperimentArguments,
    testing::Values(
        ExperimentCase{"table", {"--output", "o.csv"}, RingMaterial::Aluminium, std::nullopt, PictureFormat::Csv},
        ExperimentCase{"table_of_copper_switching_off",
                       {"--ring", "copper", "--switch", "off", "--output", "o.CSV"},
                       RingMaterial::Copper,
                       std::nullopt,
                       PictureFormat::Csv},
        ExperimentCase{"cold_ring_at_the_start",
                       {"--ring", "cold-aluminium", "--time", "0", "--output", "o.png"},
                       RingMaterial::ColdAluminium,
                       0.0,
                       PictureFormat::Png},
        ExperimentCase{"superconducting_at_ten_tau",
                       {"--ring=superconducting", "--time=100", "--output", "o.svg"},
                       RingMaterial::Superconducting,
                       0.1,
                       PictureFormat::Svg},
        ExperimentCase{"slotted_small_at_150_5_ms",
                       {"--ring", "slotted", "--dbdt", "small", "--time", "150.5", "--output", "o.pdf"},
                       RingMaterial::Slotted,
                       0.1505,
                       PictureFormat::Pdf},
        ExperimentCase{"copper_at_the_slider_s_first_step",
                       {"--ring", "copper", "--step", "0", "--output", "o.png"},
                       RingMaterial::Copper,
                       std::nullopt,
                       PictureFormat::Png,
                       0},
        ExperimentCase{"slider_at_its_end",
                       {"--step=1000", "--output", "o.png"},
                       RingMaterial::Aluminium,
                       std::nullopt,
                       PictureFormat::Png,
                       1000}),
    [](const testing::TestParamInfo<ExperimentCase>& row) { return std::string(row.param.name); });

// The drive and the suspension of the experiment in time, as the experiment sees them.
struct DriveCase {
    const char* name;
    std::vector<std::string> words;
    CoilDrive drive;
    int frequency;
    bool free;
    double duration; // s, of the course the options describe
};

void PrintTo(const DriveCase& c, std::ostream* os)
{
    *os << c.name;
}

class DriveArguments : public testing::TestWithParam<DriveCase> {};

TEST_P(DriveArguments, DescribeThisExperiment)
{
    const DriveCase& c = GetParam();
    const RenderRequest request = Parse(c.words);
    ASSERT_EQ(request.kind, RenderRequest::Kind::Render) << request.text.toStdString();
    // ExperimentOf converts the parsed options into the settings of the experiment in time, and
    // InductionExperiment derives the run's length from them. The test therefore covers both steps
    // along with the parse.
    const ExperimentSettings experiment = ExperimentOf(request.options);
    EXPECT_EQ(experiment.Drive, c.drive);
    EXPECT_EQ(experiment.Frequency, c.frequency);
    EXPECT_EQ(experiment.RingFree, c.free);
    // The expected lengths follow one pattern. Direct current runs 0.1 s and alternating current
    // runs ten periods: 10 / 50 Hz = 0.2 s, 10 / 1000 Hz = 0.01 s and 10 / 10 Hz = 1 s. A free
    // ring runs 2 s with either drive.
    EXPECT_DOUBLE_EQ(InductionExperiment(experiment).Duration(), c.duration);
}

// Without --frequency the frequency reads 50, even for direct current. --time and --switch leave
// the drive and its length unchanged, as the instant and free cases show.
INSTANTIATE_TEST_SUITE_P(
    RenderOptions, DriveArguments,
    testing::Values(
        DriveCase{"direct_by_default", {"--output", "o.csv"}, CoilDrive::Direct, 50, false, 0.1},
        DriveCase{
            "alternating_at_50_hz", {"--drive", "ac", "--output", "o.csv"}, CoilDrive::Alternating, 50, false, 0.2},
        DriveCase{"alternating_at_1000_hz",
                  {"--drive=ac", "--frequency=1000", "--output", "o.csv"},
                  CoilDrive::Alternating,
                  1000,
                  false,
                  0.01},
        DriveCase{"alternating_at_10_hz_at_an_instant",
                  {"--drive", "ac", "--frequency", "10", "--time", "999", "--output", "o.png"},
                  CoilDrive::Alternating,
                  10,
                  false,
                  1},
        DriveCase{"free_switching_off_late",
                  {"--ring-free", "--switch", "off", "--time", "2000", "--output", "o.svg"},
                  CoilDrive::Direct,
                  50,
                  true,
                  2},
        DriveCase{"free_direct_current_named",
                  {"--ring-free", "--drive", "dc", "--output", "o.csv"},
                  CoilDrive::Direct,
                  50,
                  true,
                  2},
        DriveCase{"free_alternating_at_200_hz",
                  {"--ring-free", "--drive", "ac", "--frequency", "200", "--output", "o.csv"},
                  CoilDrive::Alternating,
                  200,
                  true,
                  2}),
    [](const testing::TestParamInfo<DriveCase>& row) { return std::string(row.param.name); });

struct RejectedCase {
    const char* name;
    std::vector<std::string> words;
    const char* mentions; // the option and what it accepts, or what is wrong
};

void PrintTo(const RejectedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RejectedArguments : public testing::TestWithParam<RejectedCase> {};

// Only a fragment of the message is matched, so the wording around the option name and its
// accepted values can change without breaking these cases.
TEST_P(RejectedArguments, AreAUsageErrorOnOneLine)
{
    const RejectedCase& c = GetParam();
    const RenderRequest request = Parse(c.words);
    // A line that is accepted, or answered with help or the version, stops the case here before
    // its text is searched.
    ASSERT_EQ(request.kind, RenderRequest::Kind::UsageError);
    // The fragments are in German, the wording SpeakTheInstalledLanguage also gets back after
    // installing de. A miss prints the whole message.
    EXPECT_TRUE(request.text.contains(QString::fromUtf8(c.mentions))) << request.text.toStdString();
    // A usage error is one line of text, so any embedded newline fails the case.
    EXPECT_FALSE(request.text.contains('\n')) << request.text.toStdString();
}

// The --time limit depends on the other options. It is 100 ms by default and 200 ms with --dbdt
// small. With alternating current it is ten periods, so 100 Hz allows 100 ms and refuses 100.5. A
// free ring allows 2000 ms. Repeating any option is refused, even with the same value. So are
// --time, --step, --scale and --lines-only for a .csv table, and any sign, case or word outside an
// option's exact list.
INSTANTIATE_TEST_SUITE_P(
    RenderOptions, RejectedArguments,
    testing::Values(
        RejectedCase{"no_arguments", {}, "--output DATEI fehlt"},
        RejectedCase{
            "empty_output", {"--output", ""}, "--output erlaubt eine Datei, die auf .png, .svg, .pdf oder .csv endet"},
        RejectedCase{"ring_unknown", {"--ring", "gold", "--output", "o.png"}, "--ring erlaubt aluminium, copper"},
        RejectedCase{"ring_wrong_case", {"--ring", "Copper", "--output", "o.csv"}, "--ring erlaubt aluminium"},
        RejectedCase{"time_beyond_ten_tau", {"--time", "100.01", "--output", "o.png"}, "--time erlaubt 0 bis 100 ms"},
        RejectedCase{"time_beyond_ten_tau_small",
                     {"--dbdt", "small", "--time", "201", "--output", "o.png"},
                     "--time erlaubt 0 bis 200 ms"},
        RejectedCase{"time_beyond_ten_periods",
                     {"--drive", "ac", "--frequency", "100", "--time", "100.5", "--output", "o.png"},
                     "--time erlaubt 0 bis 100 ms"},
        RejectedCase{"time_beyond_the_free_swing",
                     {"--ring-free", "--time", "2000.5", "--output", "o.png"},
                     "--time erlaubt 0 bis 2000 ms"},
        RejectedCase{"drive_unknown", {"--drive", "mains", "--output", "o.csv"}, "--drive erlaubt dc|ac"},
        RejectedCase{"ring_field_unknown",
                     {"--ring-field", "exact", "--step", "5", "--output", "o.png"},
                     "--ring-field erlaubt still|scale"},
        RejectedCase{"ring_field_twice",
                     {"--ring-field", "still", "--ring-field", "still", "--output", "o.png"},
                     "--ring-field ist mehrfach"},
        RejectedCase{"drive_wrong_case", {"--drive", "AC", "--output", "o.csv"}, "--drive erlaubt dc|ac"},
        RejectedCase{"drive_twice", {"--drive", "ac", "--drive", "ac", "--output", "o.csv"}, "--drive ist mehrfach"},
        RejectedCase{"frequency_too_low",
                     {"--drive", "ac", "--frequency", "9", "--output", "o.csv"},
                     "--frequency erlaubt eine ganze Zahl von Hertz von 10 bis 1000"},
        RejectedCase{"frequency_too_high",
                     {"--drive", "ac", "--frequency", "1001", "--output", "o.csv"},
                     "--frequency erlaubt eine ganze Zahl"},
        RejectedCase{"frequency_not_a_number",
                     {"--drive", "ac", "--frequency", "fifty", "--output", "o.csv"},
                     "--frequency erlaubt eine ganze Zahl"},
        RejectedCase{"frequency_fraction",
                     {"--drive", "ac", "--frequency", "50.5", "--output", "o.csv"},
                     "--frequency erlaubt eine ganze Zahl"},
        RejectedCase{"frequency_without_alternating_current",
                     {"--frequency", "50", "--output", "o.csv"},
                     "--frequency gilt nur mit --drive ac"},
        RejectedCase{"frequency_with_direct_current",
                     {"--drive", "dc", "--frequency", "60", "--output", "o.csv"},
                     "--frequency gilt nur mit --drive ac"},
        RejectedCase{"frequency_twice",
                     {"--drive", "ac", "--frequency", "50", "--frequency", "60", "--output", "o.csv"},
                     "--frequency ist mehrfach"},
        RejectedCase{
            "ring_free_twice", {"--ring-free", "--ring-free", "--output", "o.csv"}, "--ring-free ist mehrfach"},
        RejectedCase{"ring_free_superconducting",
                     {"--ring-free", "--ring", "superconducting", "--output", "o.csv"},
                     "--ring-free gilt nicht für den supraleitenden Ring"},
        RejectedCase{"time_negative", {"--time", "-1", "--output", "o.png"}, "--time erlaubt eine Zahl"},
        RejectedCase{"time_exponent", {"--time", "1e1", "--output", "o.png"}, "--time erlaubt eine Zahl"},
        RejectedCase{"time_comma", {"--time", "2,5", "--output", "o.png"}, "--time erlaubt eine Zahl"},
        RejectedCase{"time_twice", {"--time", "1", "--time", "1", "--output", "o.png"}, "--time ist mehrfach"},
        RejectedCase{"time_for_the_table", {"--time", "1", "--output", "o.csv"}, "--time gilt nicht für die Tabelle"},
        RejectedCase{"step_beyond_the_slider", {"--step", "1001", "--output", "o.png"}, "--step erlaubt 0..1000"},
        RejectedCase{"step_negative", {"--step", "-1", "--output", "o.png"}, "--step erlaubt"},
        RejectedCase{"step_and_time", {"--step", "5", "--time", "0.5", "--output", "o.png"}, "--time und --step"},
        RejectedCase{"step_for_the_table", {"--step", "5", "--output", "o.csv"}, "--step gilt nicht für die Tabelle"},
        RejectedCase{
            "scale_for_the_table", {"--scale", "2", "--output", "o.csv"}, "--scale gilt nicht für die Tabelle"},
        RejectedCase{"lines_only_for_the_table", {"--lines-only", "--output", "o.csv"}, "--lines-only gilt nicht"},
        RejectedCase{"output_of_another_type", {"--output", "o.jpg"}, "--output erlaubt eine Datei, die auf .png"},
        RejectedCase{"output_without_extension", {"--output", "picture"}, "--output erlaubt eine Datei, die auf .png"},
        RejectedCase{"scale_zero", {"--scale", "0", "--output", "o.png"}, "--scale erlaubt 1..8"},
        RejectedCase{"scale_nine", {"--scale", "9", "--output", "o.png"}, "--scale erlaubt 1..8"},
        RejectedCase{"scale_fraction", {"--scale", "1.5", "--output", "o.png"}, "--scale erlaubt 1..8"},
        RejectedCase{"scale_of_a_vector_picture", {"--scale", "2", "--output", "o.svg"}, "--scale gilt nur für PNG"},
        RejectedCase{"repeated_scale", {"--scale", "2", "--scale", "2", "--output", "o.png"}, "--scale ist mehrfach"},
        RejectedCase{"repeated_reverse", {"--reverse", "--reverse", "--output", "o.png"}, "--reverse ist mehrfach"},
        // Qt's own options, which the renderer never hands on to Qt.
        RejectedCase{"qt_platform", {"-platform", "xcb", "--output", "o.png"}, "Unbekannte Option '-platform'"},
        RejectedCase{"qt_platform_long", {"--platform", "offscreen", "--output", "o.png"}, "platform"},
        RejectedCase{"qt_style", {"-style", "fusion", "--output", "o.png"}, "Unbekannte Option '-style'"},
        RejectedCase{"qt_style_joined", {"-style=fusion", "--output", "o.png"}, "Unbekannte Option '-style=fusion'"},
        RejectedCase{"qt_reverse", {"-reverse", "--output", "o.png"}, "Unbekannte Option '-reverse'"},
        RejectedCase{"qt_window_geometry",
                     {"-qwindowgeometry", "100x100+0+0", "--output", "o.png"},
                     "Unbekannte Option '-qwindowgeometry'"},
        RejectedCase{
            "qt_style_sheet", {"-stylesheet", "a.qss", "--output", "o.png"}, "Unbekannte Option '-stylesheet'"},
        RejectedCase{"output_without_value", {"--output"}, "--output erlaubt DATEI"},
        RejectedCase{"start_without_value", {"--output", "o.png", "--start"}, "--start erlaubt magnet|ring"},
        RejectedCase{"start_unknown_word", {"--start", "coil", "--output", "o.png"}, "--start erlaubt magnet|ring"},
        RejectedCase{"start_wrong_case", {"--start", "Ring", "--output", "o.png"}, "--start erlaubt magnet|ring"},
        RejectedCase{"switch_unknown_word", {"--switch", "1", "--output", "o.png"}, "--switch erlaubt on|off"},
        RejectedCase{"dbdt_unknown_word", {"--dbdt", "huge", "--output", "o.png"}, "--dbdt erlaubt large|small"},
        RejectedCase{
            "colour_unknown_word", {"--colour", "red", "--output", "o.png"}, "--colour erlaubt single|grey|two"},
        RejectedCase{"position_empty", {"--position", "", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"position_negative", {"--position", "-1", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"position_101", {"--position", "101", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"position_fraction", {"--position", "40.5", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"position_letters", {"--position", "abc", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"position_plus_sign", {"--position", "+40", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"position_spaces", {"--position", " 40", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{
            "position_huge", {"--position", "99999999999999999999", "--output", "o.png"}, "--position erlaubt 0..100"},
        RejectedCase{"repeated_value_option",
                     {"--start", "ring", "--start", "magnet", "--output", "o.png"},
                     "--start ist mehrfach angegeben"},
        RejectedCase{"repeated_output", {"--output", "a.png", "--output", "b.png"}, "--output ist mehrfach angegeben"},
        RejectedCase{"repeated_flag", {"--add", "--add", "--output", "o.png"}, "--add ist mehrfach angegeben"},
        RejectedCase{"current_sideways",
                     {"--current", "sideways", "--output", "o.png"},
                     "ungültiger Wert „sideways“: --current erlaubt electrons|conventional"},
        RejectedCase{
            "current_without_value", {"--output", "o.png", "--current"}, "--current erlaubt electrons|conventional"},
        RejectedCase{"current_twice",
                     {"--current", "electrons", "--current", "conventional", "--output", "o.png"},
                     "--current ist mehrfach angegeben"},
        RejectedCase{
            "language_without_translation", {"--language", "fr", "--output", "o.png"}, "--language erlaubt de|en"},
        RejectedCase{"language_with_country", {"--language", "de-DE", "--output", "o.png"}, "--language erlaubt de|en"},
        RejectedCase{"unknown_option", {"--bogus", "--output", "o.png"}, "bogus"},
        RejectedCase{"flag_with_value", {"--black=yes", "--output", "o.png"}, "black"},
        RejectedCase{"stray_word", {"ring", "--output", "o.png"}, "unerwartetes Wort „ring“"}),
    [](const testing::TestParamInfo<RejectedCase>& row) { return std::string(row.param.name); });

struct OutputCase {
    const char* name;
    std::vector<std::string> words;
    PictureFormat format;
    // 1 when --scale is absent. Only PNG accepts more, though --scale 1 also passes for SVG.
    int scale;
};

void PrintTo(const OutputCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutputArguments : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputArguments, PickFormatAndScale)
{
    const OutputCase& c = GetParam();
    const RenderRequest request = Parse(c.words);
    ASSERT_EQ(request.kind, RenderRequest::Kind::Render) << request.text.toStdString();
    EXPECT_EQ(request.options.format, c.format);
    EXPECT_EQ(request.options.scale, c.scale);
}

// The format comes from the last extension whatever its case, so Bild.PDF is a PDF and the dot in
// the folder v1.2 is ignored.
INSTANTIATE_TEST_SUITE_P(
    RenderOptions, OutputArguments,
    testing::Values(OutputCase{"png", {"--output", "a.png"}, PictureFormat::Png, 1},
                    OutputCase{"svg", {"--output", "a.svg"}, PictureFormat::Svg, 1},
                    OutputCase{"pdf_in_capitals", {"--output", "Bild.PDF"}, PictureFormat::Pdf, 1},
                    OutputCase{"lines_only_svg", {"--lines-only", "--output", "a.svg"}, PictureFormat::Svg, 1},
                    OutputCase{"scale_one_svg", {"--scale", "1", "--output", "a.svg"}, PictureFormat::Svg, 1},
                    OutputCase{"scale_four", {"--scale", "4", "--output", "a.png"}, PictureFormat::Png, 4},
                    OutputCase{"scale_eight", {"--scale=8", "--output", "a.png"}, PictureFormat::Png, 8},
                    OutputCase{"folder_with_dots", {"--output", "v1.2/a.svg"}, PictureFormat::Svg, 1}),
    [](const testing::TestParamInfo<OutputCase>& row) { return std::string(row.param.name); });

// The picture of an instant draws the ring's field as in the still pictures
// unless --ring-field says to scale.
TEST(RenderOptions, TakeTheRingField)
{
    // Without --ring-field the value is AsInStillPictures. The option is accepted with --step and
    // with --time alike.
    EXPECT_EQ(Parse({"--step", "5", "--output", "o.png"}).options.ringField, RingFieldStrength::AsInStillPictures);
    EXPECT_EQ(Parse({"--ring-field", "scale", "--step", "5", "--output", "o.png"}).options.ringField,
              RingFieldStrength::ToScale);
    EXPECT_EQ(Parse({"--ring-field", "still", "--time", "1", "--output", "o.png"}).options.ringField,
              RingFieldStrength::AsInStillPictures);
}

// Help and version are request kinds of their own and need no --output, which every Render case
// must give.
TEST(RenderOptions, HelpAndVersionNeedNoOutput)
{
    EXPECT_EQ(Parse({"--help"}).kind, RenderRequest::Kind::Help);
    // The help lists each option together with its accepted words, such as
    // <electrons|conventional> and <de|en>.
    EXPECT_TRUE(Parse({"--help"}).text.contains("--position"));
    EXPECT_TRUE(Parse({"--help"}).text.contains("--current <electrons|conventional>"));
    EXPECT_TRUE(Parse({"--help"}).text.contains("--language <de|en>"));
    EXPECT_EQ(Parse({"--version"}).kind, RenderRequest::Kind::Version);
}

// The help and the messages speak the installed language; the words of the
// options stay the same.
TEST(RenderOptions, SpeakTheInstalledLanguage)
{
    // QCoreApplication keeps a reference to argc and the argv pointer, so both must outlive app.
    // The array ends in a null pointer, as a real argv does.
    int argc = 1;
    char name[] = "induktar-render";
    char* argv[] = {name, nullptr};
    // The application exists only for this test, and the test installs its languages while it is
    // alive.
    const QCoreApplication app(argc, argv);
    // After English is installed, the message and the help come out in English. The option name,
    // its accepted words and the offending value stay exactly as typed.
    InstallTranslations("en");
    EXPECT_EQ(Parse({"--current", "sideways", "--output", "o.png"}).text,
              "bad value 'sideways': --current accepts electrons|conventional");
    EXPECT_TRUE(Parse({"--help"}).text.contains("What the markers on the ring show"))
        << Parse({"--help"}).text.toStdString();
    // Installing de afterwards gives back the German wording that the rejection cases match.
    InstallTranslations("de");
    EXPECT_EQ(Parse({"--current", "sideways", "--output", "o.png"}).text,
              "ungültiger Wert „sideways“: --current erlaubt electrons|conventional");
    EXPECT_TRUE(Parse({"--help"}).text.contains("Was die Zeichen am Ring zeigen"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The one grammar of the settings: command lines and the page's address.
#include "behaviour/SettingsGrammar.h"

#include "behaviour/FormController.h"
#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace induktar {
namespace {

// Builds default LessonSettings and applies one change. Each row then states only the fields that
// differ from the defaults. The parameter is a plain function pointer, so only lambdas without
// captures convert to it.
LessonSettings With(void (*change)(LessonSettings&))
{
    LessonSettings s;
    change(s);
    return s;
}

// Each setting once as a command line and once as an address, written as the
// grammar writes it back.
struct AcceptedCase {
    // The words are the command line as a user might type it; several rows use the name=value
    // form. The address must be exactly what AddressOf writes, in the grammar's own order of
    // parts.
    const char* name;
    std::vector<std::string> words;
    std::string address;
    LessonSettings expected;
};

// Google Test finds this overload to print a parameter in test names and failure output. Printing
// the name alone keeps the vectors and settings out of the message.
void PrintTo(const AcceptedCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each AcceptedCase below becomes one test of both properties.
class AcceptedSettings : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedSettings, ReadTheSameFromCommandLineAndAddress)
{
    const AcceptedCase& c = GetParam();
    const SettingsGrammar grammar;
    const ParsedSettings fromWords = grammar.ParseCommandLine(c.words);
    const ParsedSettings fromAddress = grammar.ParseAddress(c.address);
    // The streamed message is built only when the expectation fails. So front() is reached only
    // when refused holds at least one element.
    EXPECT_TRUE(fromWords.refused.empty()) << CommandLineMessage(fromWords.refused.front(), {});
    // With a default-constructed translation the notes come out in German, as the refused rows
    // below show.
    EXPECT_TRUE(fromAddress.refused.empty()) << AddressNote(fromAddress.refused, {});
    EXPECT_EQ(fromWords.settings, c.expected);
    // Both readers must land on the same settings. This is what makes a command line and a page
    // address interchangeable.
    EXPECT_EQ(fromAddress.settings, c.expected);
}

TEST_P(AcceptedSettings, AreWrittenBackAsGiven)
{
    const AcceptedCase& c = GetParam();
    const SettingsGrammar grammar;
    // The address is compared as text, which fixes its order. In the lesson row the command line
    // names --ring before --time-course, yet the address writes time-course before ring. The
    // command line is only read back, not compared as text, because the rows' words mix "--name
    // value" with "--name=value".
    EXPECT_EQ(grammar.AddressOf(c.expected), c.address);
    // The command line's words as the grammar writes them: --name value.
    EXPECT_EQ(grammar.ParseCommandLine(grammar.CommandLineOf(c.expected)).settings, c.expected);
}

// Times are written in milliseconds and held in seconds: 1.86 becomes 0.00186, 200 becomes 0.2,
// 1500 becomes 1.5. Empty words and an empty address both give the defaults.
INSTANTIATE_TEST_SUITE_P(
    Settings, AcceptedSettings,
    testing::Values(AcceptedCase{"defaults", {}, "", LessonSettings{}},
                    AcceptedCase{"lesson",
                                 {"--start", "ring", "--add", "--colour", "two", "--position", "60", "--ring", "copper",
                                  "--time-course", "--time", "1.86"},
                                 "start=ring&add&colour=two&position=60&time-course&ring=copper&time=1.86",
                                 With([](LessonSettings& s) {
                                     // The address order differs from the command line's. Only the
                                     // settings have to match, not the order of the parts.
                                     s.scene.StartSet = StartPoints::Ring;
                                     s.scene.AddFields = true;
                                     s.scene.ColorMode = ColorScheme::TwoColors;
                                     s.scene.MagnetPosition = 60;
                                     s.ring = RingMaterial::Copper;
                                     s.timeCourse = true;
                                     // 1.86 ms lies within the course allowed with the default
                                     // drive and suspension.
                                     s.time = 0.00186;
                                 })},
                    AcceptedCase{"switching_off_small_single_black_reversed",
                                 {"--switch=off", "--dbdt", "small", "--colour", "single", "--black", "--reverse"},
                                 "switch=off&dbdt=small&colour=single&black&reverse",
                                 With([](LessonSettings& s) {
                                     // --switch=off joins name and value with '=' on the command
                                     // line, while the address always writes name=value.
                                     s.scene.SwitchOn = false;
                                     s.scene.LargeDbDt = false;
                                     s.scene.ColorMode = ColorScheme::Single;
                                     s.scene.BlackBackground = true;
                                     s.scene.Reversed = true;
                                 })},
                    AcceptedCase{"conventional_english_following",
                                 {"--current", "conventional", "--language", "en", "--lines-follow"},
                                 "current=conventional&language=en&lines-follow",
                                 With([](LessonSettings& s) {
                                     // The language and the convention are settings of the lesson,
                                     // not of the scene, so they sit outside s.scene.
                                     s.convention = CurrentConvention::Conventional;
                                     s.language = "en";
                                     s.followLines = true;
                                 })},
                    AcceptedCase{"ends_of_the_slider", {"--position", "0"}, "position=0", With([](LessonSettings& s) {
                                     // position=0 is written back even though AddressOf leaves out
                                     // default values (see the still ring-field row). So 0 is not
                                     // the default position.
                                     s.scene.MagnetPosition = 0;
                                 })},
                    AcceptedCase{"slider_at_100_and_every_ring",
                                 {"--position=100", "--ring", "cold-aluminium"},
                                 "position=100&ring=cold-aluminium",
                                 With([](LessonSettings& s) {
                                     // 100 is the slider's upper end. Beyond it, position=101 is
                                     // refused with "erlaubt 0..100".
                                     s.scene.MagnetPosition = 100;
                                     s.ring = RingMaterial::ColdAluminium;
                                 })},
                    // Ten time constants of the slow coil: the last instant there is.
                    AcceptedCase{"last_instant_of_the_slow_coil",
                                 {"--dbdt", "small", "--ring", "superconducting", "--time", "200"},
                                 "dbdt=small&ring=superconducting&time=200",
                                 With([](LessonSettings& s) {
                                     s.scene.LargeDbDt = false;
                                     s.ring = RingMaterial::Superconducting;
                                     // 200 ms is the longest instant with a small dB/dt. The
                                     // refused command line --time 201 names that limit.
                                     s.time = 0.2;
                                 })},
                    // The free ring's course lasts 2 s, far beyond ten periods.
                    AcceptedCase{"alternating_current_and_the_ring_free",
                                 {"--drive", "ac", "--frequency", "60", "--ring-free", "--time", "1500"},
                                 "drive=ac&frequency=60&ring-free&time=1500",
                                 With([](LessonSettings& s) {
                                     s.drive = CoilDrive::Alternating;
                                     s.frequency = 60;
                                     s.ringFree = true;
                                     // 1500 ms is within the 2000 ms that ring-free allows, as the
                                     // refused time=2000.5 row shows.
                                     s.time = 1.5;
                                 })},
                    // The picture of an instant draws the ring's field to scale only when asked;
                    // as in the still pictures is the default, which a link leaves out.
                    AcceptedCase{"ring_field_to_scale",
                                 {"--ring-field", "scale", "--time", "5"},
                                 "ring-field=scale&time=5",
                                 With([](LessonSettings& s) {
                                     s.ringField = RingFieldStrength::ToScale;
                                     // 5 ms becomes 0.005 s. ring-field=still is the default and
                                     // is left out of the address, so that row expects "".
                                     s.time = 0.005;
                                 })},
                    AcceptedCase{"ring_field_as_in_the_still_pictures", {"--ring-field=still"}, "", {}},
                    AcceptedCase{"last_instant_of_ten_periods_at_1000_hz",
                                 {"--drive=ac", "--frequency=1000", "--time", "10"},
                                 "drive=ac&frequency=1000&time=10",
                                 With([](LessonSettings& s) {
                                     s.drive = CoilDrive::Alternating;
                                     s.frequency = 1000;
                                     // At 1000 Hz ten periods last 10 ms, so time=10 is the last
                                     // instant allowed. At 100 Hz the same rule gives 100 ms.
                                     s.time = 0.01;
                                 })}),
    test::CaseName{});

// An address is outside input: what it cannot hold is left out and named,
// and the rest is taken.
struct RefusedCase {
    // The address's parts that were accepted make up kept. The note names the refused parts, in
    // German when no translation is given.
    const char* name;
    std::string address;
    LessonSettings kept;
    std::string note;
};

// Prints only the row's name for Google Test, as for AcceptedCase.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedAddress : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAddress, LeavesOutThePartAndSaysSo)
{
    const RefusedCase& c = GetParam();
    // Parsing never fails as a whole: every part that can be held is kept, and the rest goes into
    // refused.
    const ParsedSettings parsed = SettingsGrammar().ParseAddress(c.address);
    EXPECT_EQ(parsed.settings, c.kept);
    EXPECT_EQ(AddressNote(parsed.refused, {}), c.note);
}

// Shared by rows whose only acceptable part is position=60, so each checks that one refusal leaves
// the other part standing.
const LessonSettings AtSixty = With([](LessonSettings& s) { s.scene.MagnetPosition = 60; });

// A repeat keeps the first value and refuses the later one. Percent escapes are decoded before a
// part is split into name and value, so start%3Dring is read as start=ring. Empty parts are
// dropped without a note. After three refused parts the rest are only counted: five unknown parts
// end in "und 2 weitere". An overlong part is shown cut short with an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Settings, RefusedAddress,
    testing::Values(
        RefusedCase{"unknown_name", "position=60&zoom=3", AtSixty,
                    "Aus der Adresse nicht übernommen: „zoom=3“ (unbekannt)."},
        RefusedCase{"position_beyond_the_slider", "position=101&add",
                    With([](LessonSettings& s) { s.scene.AddFields = true; }),
                    "Aus der Adresse nicht übernommen: „position=101“ (erlaubt 0..100)."},
        RefusedCase{"position_with_a_sign",
                    "position=-1",
                    {},
                    "Aus der Adresse nicht übernommen: „position=-1“ (erlaubt 0..100)."},
        RefusedCase{
            "position_without_value", "position", {}, "Aus der Adresse nicht übernommen: „position“ (erlaubt 0..100)."},
        RefusedCase{"switch_with_a_value", "add=1&position=60", AtSixty,
                    "Aus der Adresse nicht übernommen: „add=1“ (nur „add“)."},
        RefusedCase{"repeated_part_keeps_the_first", "position=60&position=10", AtSixty,
                    "Aus der Adresse nicht übernommen: „position=10“ (doppelt)."},
        RefusedCase{"repeated_switch", "add&add", With([](LessonSettings& s) { s.scene.AddFields = true; }),
                    "Aus der Adresse nicht übernommen: „add“ (doppelt)."},
        RefusedCase{
            "wrong_case", "start=Ring", {}, "Aus der Adresse nicht übernommen: „start=Ring“ (erlaubt magnet|ring)."},
        RefusedCase{"ring_unknown",
                    "ring=gold",
                    {},
                    "Aus der Adresse nicht übernommen: „ring=gold“ (erlaubt aluminium, copper, cold-aluminium, "
                    "superconducting oder slotted)."},
        RefusedCase{"time_with_a_comma",
                    "time=1,5",
                    {},
                    "Aus der Adresse nicht übernommen: „time=1,5“ (erlaubt eine Zahl von Millisekunden, etwa 12 "
                    "oder 2.5)."},
        RefusedCase{"time_after_the_course",
                    "time=100.5",
                    {},
                    "Aus der Adresse nicht übernommen: „time=100.5“ (erlaubt 0 bis 100 ms)."},
        RefusedCase{"ring_field_unknown", "ring-field=exact&position=60", AtSixty,
                    "Aus der Adresse nicht übernommen: „ring-field=exact“ (erlaubt still|scale)."},
        RefusedCase{"drive_unknown", "drive=mains&position=60", AtSixty,
                    "Aus der Adresse nicht übernommen: „drive=mains“ (erlaubt dc|ac)."},
        RefusedCase{"frequency_without_alternating_current", "frequency=60&position=60", AtSixty,
                    "Aus der Adresse nicht übernommen: „frequency=60“ (nur mit „drive=ac“)."},
        RefusedCase{"frequency_beyond_its_range", "drive=ac&frequency=1001",
                    With([](LessonSettings& s) { s.drive = CoilDrive::Alternating; }),
                    "Aus der Adresse nicht übernommen: „frequency=1001“ (erlaubt eine ganze Zahl von Hertz von 10 "
                    "bis 1000)."},
        RefusedCase{"frequency_repeated", "drive=ac&frequency=60&frequency=70", With([](LessonSettings& s) {
                        // frequency=60 is kept and the second frequency is refused as doubled.
                        s.drive = CoilDrive::Alternating;
                        s.frequency = 60;
                    }),
                    "Aus der Adresse nicht übernommen: „frequency=70“ (doppelt)."},
        RefusedCase{"superconducting_ring_set_free", "ring=superconducting&ring-free",
                    With([](LessonSettings& s) { s.ring = RingMaterial::Superconducting; }),
                    "Aus der Adresse nicht übernommen: „ring-free“ (nicht für den supraleitenden Ring: seine Masse "
                    "bleibt offen)."},
        // The instant lies within the course of the drive and suspension given.
        RefusedCase{"time_after_the_free_swing", "ring-free&time=2000.5",
                    With([](LessonSettings& s) { s.ringFree = true; }),
                    "Aus der Adresse nicht übernommen: „time=2000.5“ (erlaubt 0 bis 2000 ms)."},
        RefusedCase{"time_after_ten_periods", "drive=ac&frequency=100&time=100.5", With([](LessonSettings& s) {
                        s.drive = CoilDrive::Alternating;
                        // At 100 Hz ten periods last 100 ms, so 100.5 ms falls past the end.
                        s.frequency = 100;
                    }),
                    "Aus der Adresse nicht übernommen: „time=100.5“ (erlaubt 0 bis 100 ms)."},
        RefusedCase{"language_without_translation",
                    "language=fr",
                    {},
                    "Aus der Adresse nicht übernommen: „language=fr“ (erlaubt de|en)."},
        // Markup and control characters arrive as text and leave as '?'.
        RefusedCase{"markup", "%3Cimg%20src=x%3E", {}, "Aus der Adresse nicht übernommen: „<img src=x>“ (unbekannt)."},
        RefusedCase{"control_characters", "a%0Ab", {}, "Aus der Adresse nicht übernommen: „a?b“ (unbekannt)."},
        RefusedCase{"overlong_part",
                    "start=" + std::string(40, 'r'),
                    {},
                    "Aus der Adresse nicht übernommen: „start=rrrrrrrrrrrrrrrrrr…“ (zu lang)."},
        RefusedCase{"many_parts_are_counted", "a&b&c&d&e&position=60", AtSixty,
                    "Aus der Adresse nicht übernommen: „a“ (unbekannt); „b“ (unbekannt); „c“ (unbekannt) und 2 "
                    "weitere."},
        RefusedCase{"empty_parts_are_nothing", "&&position=60&", AtSixty, ""},
        RefusedCase{"escaped_words", "start%3Dring",
                    With([](LessonSettings& s) { s.scene.StartSet = StartPoints::Ring; }), ""}),
    test::CaseName{});

// A command line whose words hold at least one refusal. Only the first refusal's message is
// compared.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> words;
    std::string message; // of the first refusal
};

// Prints only the row's name for Google Test.
void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedCommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(RefusedCommandLine, EndsWithOneLine)
{
    const CommandLineCase& c = GetParam();
    const ParsedSettings parsed = SettingsGrammar().ParseCommandLine(c.words);
    // ASSERT stops the test before front() is reached when nothing was refused.
    ASSERT_FALSE(parsed.refused.empty());
    EXPECT_EQ(CommandLineMessage(parsed.refused.front(), {}), c.message);
}

// A single-dash word such as -platform is an unknown option, not a value. A bare word is refused
// because every setting must be an option. The newline in "6\n0" is shown as '?'. --ring-free is
// refused with the superconducting ring even though it comes before --ring, so the check does not
// depend on word order.
INSTANTIATE_TEST_SUITE_P(
    Settings, RefusedCommandLine,
    testing::Values(
        CommandLineCase{"bad_value",
                        {"--current", "sideways"},
                        "ungültiger Wert „sideways“: --current erlaubt electrons|conventional"},
        CommandLineCase{"missing_value", {"--position"}, "Wert fehlt: --position erlaubt 0..100"},
        CommandLineCase{"switch_with_value", {"--black=yes"}, "--black ist ein Schalter ohne Wert"},
        CommandLineCase{"repeated", {"--start", "ring", "--start", "ring"}, "--start ist mehrfach angegeben"},
        CommandLineCase{"qt_option", {"-platform", "xcb"}, "Unbekannte Option '-platform' (siehe --help)"},
        CommandLineCase{"unknown_long_option", {"--zoom=3"}, "Unbekannte Option '--zoom' (siehe --help)"},
        CommandLineCase{
            "stray_word", {"ring"}, "unerwartetes Wort „ring“: jede Einstellung ist eine Option (siehe --help)"},
        CommandLineCase{"time_after_the_course", {"--dbdt", "small", "--time", "201"}, "--time erlaubt 0 bis 200 ms"},
        CommandLineCase{
            "control_characters", {"--position", "6\n0"}, "ungültiger Wert „6?0“: --position erlaubt 0..100"},
        CommandLineCase{"frequency_with_direct_current",
                        {"--drive", "dc", "--frequency", "60"},
                        "--frequency gilt nur mit --drive ac"},
        CommandLineCase{"frequency_a_fraction",
                        {"--drive", "ac", "--frequency", "50.5"},
                        "ungültiger Wert „50.5“: --frequency erlaubt eine ganze Zahl von Hertz von 10 bis 1000"},
        CommandLineCase{"drive_repeated", {"--drive", "ac", "--drive", "dc"}, "--drive ist mehrfach angegeben"},
        CommandLineCase{"ring_free_with_a_value", {"--ring-free=yes"}, "--ring-free ist ein Schalter ohne Wert"},
        CommandLineCase{"ring_field_twice",
                        {"--ring-field", "scale", "--ring-field", "scale"},
                        "--ring-field ist mehrfach angegeben"},
        CommandLineCase{"ring_field_unknown",
                        {"--ring-field", "strong"},
                        "ungültiger Wert „strong“: --ring-field erlaubt still|scale"},
        CommandLineCase{"superconducting_ring_set_free",
                        {"--ring-free", "--ring", "superconducting"},
                        "--ring-free gilt nicht für den supraleitenden Ring: seine Masse bleibt offen"}),
    test::CaseName{});

// A program's own options are checked for form and handed back; settings it
// has no use for are unknown to it.
TEST(SettingsGrammar, HandsBackAProgramsOwnOptions)
{
    // The first list names the program's own options with a placeholder for the value; an empty
    // placeholder marks a switch, as for lines-only. The second list names settings this program
    // has no use for, which the grammar then treats as unknown.
    const SettingsGrammar grammar({{"output", "FILE"}, {"lines-only", ""}}, {"lines-follow"});
    const ParsedSettings parsed = grammar.ParseCommandLine(
        std::vector<std::string>{"--output", "a.png", "--lines-only", "--add", "--lines-follow"});
    // Own options come back in the order given, with their values. They are kept apart from the
    // settings.
    ASSERT_EQ(parsed.own.size(), 2U);
    EXPECT_EQ(parsed.own[0].name, "output");
    EXPECT_EQ(parsed.own[0].value, "a.png");
    EXPECT_EQ(parsed.own[1].name, "lines-only");
    // A setting given alongside the program's own options still reaches the settings.
    EXPECT_TRUE(parsed.settings.scene.AddFields);
    ASSERT_EQ(parsed.refused.size(), 1U);
    EXPECT_EQ(CommandLineMessage(parsed.refused.front(), {}), "Unbekannte Option '--lines-follow' (siehe --help)");
    // A missing value names the option's placeholder, FILE, in the message.
    EXPECT_EQ(CommandLineMessage(grammar.ParseCommandLine(std::vector<std::string>{"--output"}).refused.front(), {}),
              "Wert fehlt: --output erlaubt FILE");
}

TEST(SettingsGrammar, LinkTextGivesThePagesAddressAndTheCommandLine)
{
    // The address was given in the order start, time, language, black.
    LessonSettings lesson = SettingsGrammar().ParseAddress("start=ring&time=1.9&language=en&black").settings;
    // The link writes black before time and leaves out language=en. Its first line is the page's
    // address after '#', and the second is the same settings as a command line.
    EXPECT_EQ(LinkText(lesson), "induktar.html#start=ring&black&time=1.9\ninduktar --start ring --black --time 1.9");
    // With default settings the link is just the page and the program name, with no '#' part.
    EXPECT_EQ(LinkText({}), "induktar.html\ninduktar");
}

// A link holds only what reading it takes back: the frequency under direct
// current and the superconducting ring hanging free, which the window lets
// be chosen, are left out, as the course they show is the same without them.
TEST(SettingsGrammar, ALinkLeavesOutWhatItWouldRefuse)
{
    LessonSettings lesson;
    // The default drive is not alternating, since a frequency is refused without drive=ac. So 120
    // Hz here is a frequency under direct current.
    lesson.frequency = 120;
    lesson.ring = RingMaterial::Superconducting;
    lesson.ringFree = true;
    const SettingsGrammar grammar;
    // Both the frequency and ring-free are dropped, and only the ring remains.
    EXPECT_EQ(grammar.AddressOf(lesson), "ring=superconducting");
    // The command line written from these settings must read back without refusal, so it drops the
    // same two settings.
    EXPECT_TRUE(grammar.ParseCommandLine(grammar.CommandLineOf(lesson)).refused.empty());
    lesson.drive = CoilDrive::Alternating;
    lesson.ring = RingMaterial::Copper;
    // Once the drive is alternating and the ring is copper, the frequency and the free suspension
    // are written again.
    EXPECT_EQ(grammar.AddressOf(lesson), "ring=copper&drive=ac&frequency=120&ring-free");
}

TEST(SettingsGrammar, SpeaksTheShownLanguage)
{
    // An English translation switches the note's wording and quotes to English. The note lists
    // zoom before ring=gold, although the address gives them the other way round, so the note's
    // order is not the address's order.
    const Translation english = TranslationInto("en", SettingsContext);
    const ParsedSettings parsed = SettingsGrammar({}, {}, english).ParseAddress("ring=gold&zoom");
    EXPECT_EQ(AddressNote(parsed.refused, english),
              "Not taken from the address: 'zoom' (unknown); 'ring=gold' (accepts aluminium, copper, cold-aluminium, "
              "superconducting or slotted).");
}

// The controller reaches the settings by the operations a user would make,
// and tells them back; the instant lands on the slider's nearest step.
TEST(LessonSettings, ReachTheControllerAndComeBack)
{
    LessonSettings lesson = SettingsGrammar()
                                .ParseAddress("start=ring&add&colour=two&position=60&switch=off&dbdt=small&"
                                              "lines-follow&time-course&ring=copper&time=1.86")
                                .settings;
    // The address held no language. Setting "de" lets the comparison below include the language
    // the controller reports.
    lesson.language = "de";
    FormController controller;
    // The controller is created before any operation is applied.
    controller.Create();
    // OperationsFor turns the settings into (role, value) pairs, applied in turn as a user's
    // actions would be.
    for (const auto& [role, value] : OperationsFor(lesson)) {
        controller.Operate(role, value);
    }
    // The time course opens because the lesson asks for it.
    EXPECT_TRUE(controller.TimeCourse().IsOpen());
    // The slider covers the beginning, 60 ms here, in steps of 0.06 ms: the
    // instant lands on its step exactly.
    EXPECT_EQ(controller.TimeCourse().SliderStep(), 31);
    LessonSettings expected = lesson;
    const LessonSettings shown = LessonOf(controller);
    EXPECT_EQ(shown.scene, expected.scene);
    EXPECT_EQ(shown.ring, expected.ring);
    EXPECT_TRUE(shown.followLines);
    EXPECT_TRUE(shown.timeCourse);
    ASSERT_TRUE(shown.time.has_value());
    // A tolerance is used because the instant comes back through the slider's step: 31 × 0.06 ms
    // need not be exactly 0.00186 s in binary.
    EXPECT_NEAR(*shown.time, 0.00186, 1e-12);
    // The controller writes the parts in the grammar's order. switch, dbdt and language=de move
    // into place, and the input's order is not kept.
    EXPECT_EQ(SettingsGrammar().AddressOf(shown),
              "start=ring&add&switch=off&dbdt=small&colour=two&position=60&language=de&lines-follow&time-course&"
              "ring=copper&time=1.86");
}

// The drive, the frequency (on its slider's nearest step of 10 Hz) and the
// suspension reach the time course, and the instant lies in the free swing.
TEST(LessonSettings, ReachTheTimeCoursesDriveAndSuspension)
{
    // 63 Hz is not a step of the frequency slider.
    const LessonSettings lesson =
        SettingsGrammar().ParseAddress("time-course&ring=copper&drive=ac&frequency=63&ring-free&time=1500").settings;
    FormController controller;
    controller.Create();
    for (const auto& [role, value] : OperationsFor(lesson)) {
        controller.Operate(role, value);
    }
    const Companion& companion = controller.TimeCourse();
    EXPECT_EQ(companion.Drive(), CoilDrive::Alternating);
    // 63 Hz lands on the nearest 10 Hz step, which is 60.
    EXPECT_EQ(companion.Frequency(), 60);
    EXPECT_TRUE(companion.RingFree());
    EXPECT_EQ(companion.SliderStep(), 750); // 1.5 s of 2 s
    // LessonOf reports the controller's language, de here, although the lesson set none. The
    // address also holds 60, not 63.
    EXPECT_EQ(SettingsGrammar().AddressOf(LessonOf(controller)),
              "language=de&time-course&ring=copper&drive=ac&frequency=60&ring-free&time=1500");
}

TEST(LessonSettings, DefaultsNeedNoOperationOfTheTimeCourse)
{
    FormController controller;
    controller.Create();
    // Default settings give a list of operations that leaves the time course closed.
    for (const auto& [role, value] : OperationsFor({})) {
        controller.Operate(role, value);
    }
    EXPECT_FALSE(controller.TimeCourse().IsOpen());
    LessonSettings shown = LessonOf(controller);
    // The default LessonSettings leaves the convention empty, but the controller always shows one,
    // and here it is electron flow.
    EXPECT_EQ(shown.convention, CurrentConvention::ElectronFlow);
    shown.language.clear();
    // The language and the convention are cleared because the controller fills them in. Everything
    // else must match the defaults exactly.
    shown.convention.reset();
    EXPECT_EQ(shown, LessonSettings{});
}

} // namespace
} // namespace induktar

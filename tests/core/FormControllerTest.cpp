// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window's behaviour, as the desktop window and the page share it: what
// each sequence of events has the controls show and asks the views to do.
#include "behaviour/FormController.h"
#include "layout/WindowLayout.h"

#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace induktar {
namespace {

using Event = std::function<void(FormController&)>;
using R = ControlRole;

// Operating a role with value 1 is how the sequences press buttons and check boxes; 0 unchecks
// (AddFields 0 hides Panel7) and other values set sliders.
Event Op(ControlRole role, int value = 1)
{
    return [role, value](FormController& form) { form.Operate(role, value); };
}

// Reports that run `run` ended. A number other than the current run changes nothing, as
// AFinishedRunOfTheNextOneIsIgnored shows with runs 1 and 7.
Event Finished(int run)
{
    return [run](FormController& form) { form.RunFinished(run); };
}

// Reports picture `serial` as finished; drawn false is used when a picture given up comes back
// unfinished.
Event Done(int serial, bool drawn = true)
{
    return [serial, drawn](FormController& form) { form.PictureDone(serial, drawn); };
}

// The settle timer firing: when following lines, the preview's state is then asked for again as an
// exact picture.
Event Settled()
{
    return [](FormController& form) { form.TimerDue(Timer::Settle); };
}

Event Convention(CurrentConvention convention)
{
    return [convention](FormController& form) { form.ChooseConvention(convention); };
}

// The companion window closing, as opposed to WindowClosed for the main window.
Event Closed()
{
    return [](FormController& form) { form.CompanionClosed(); };
}

Event WindowClosed()
{
    return [](FormController& form) { form.WindowClosed(); };
}

// One play-timer tick; in the sequences each tick asks for the next instant's picture, and the
// cursor waits for it.
Event Tick()
{
    return [](FormController& form) { form.TimerDue(Timer::Play); };
}

Event Language(const std::string& language)
{
    return [language](FormController& form) { form.ChooseLanguage(language); };
}

// What an event led to: a command (as its text), or one field of a
// control's state that changed.
struct Visible {
    ControlId control;
    bool visible;
    bool operator==(const Visible&) const = default;
};
// A slider's value that changed.
struct Value {
    ControlId control;
    int value;
    bool operator==(const Value&) const = default;
};
// A control's new horizontal position; only the parts that follow the magnet produce these.
struct Left {
    ControlId control;
    int left;
    bool operator==(const Left&) const = default;
};
// A control's new text; Facts records text that became unset as "".
struct Text {
    ControlId control;
    std::string text;
    bool operator==(const Text&) const = default;
};
using Fact = std::variant<std::string, Visible, Value, Left, Text>;

// These PrintTo overloads let gtest spell out a Fact in failure messages instead of dumping bytes.
void PrintTo(const Visible& v, std::ostream* out)
{
    *out << (v.visible ? "show " : "hide ") << NameOf(v.control);
}

void PrintTo(const Value& v, std::ostream* out)
{
    *out << "value " << NameOf(v.control) << " " << v.value;
}

void PrintTo(const Left& v, std::ostream* out)
{
    *out << "left " << NameOf(v.control) << " " << v.left;
}

void PrintTo(const Text& v, std::ostream* out)
{
    *out << "text " << NameOf(v.control) << " " << v.text;
}

Fact Shown(ControlId control)
{
    return Visible{control, true};
}

Fact Hidden(ControlId control)
{
    return Visible{control, false};
}

// The electromagnet's parts where the table places them at this slider position.
std::vector<Fact> Magnet(int position)
{
    // The facts come in WindowControls() order, so a sequence expecting Magnet(p) relies on the
    // update listing those controls in that same order.
    std::vector<Fact> facts;
    for (const ControlLayout& control : WindowControls()) {
        if (control.followsMagnet) {
            facts.emplace_back(Left{control.id, LeftAt(control, position)});
        }
    }
    return facts;
}

// The facts of one event: its commands in order, then the fields of each
// control changed, by identifier. Left out: the check marks, which only echo
// the selections (their own test below), the descriptions and the words of
// the companion's figures, which have tests of their own.
class Facts {
public:
    // The snapshot at construction is the baseline, so the first Take reports only what changed
    // since then.
    explicit Facts(const FormController& form) : shown_(Snapshot(form)) {}

    void Take(FormController& form)
    {
        // TakeUpdate hands over and empties the pending commands and changed-control list; a
        // second call right after returns nothing.
        const FormController::Update update = form.TakeUpdate();
        // Commands come first as text, then control fields. This order is why expected lists put
        // strings before control facts within one event.
        for (const Command& command : update.commands) {
            facts_.emplace_back(ToText(command));
        }
        // A control listed but unchanged adds no fact; only the fields that differ from the
        // snapshot do, in the order visible, value, left, text.
        for (const ControlId id : update.controls) {
            const ControlState& before = shown_[IndexOf(id)];
            const ControlState& after = form.Controls()[id];
            if (before.visible != after.visible) {
                facts_.emplace_back(Visible{id, after.visible});
            }
            if (before.value != after.value) {
                facts_.emplace_back(Value{id, after.value});
            }
            if (before.left != after.left) {
                facts_.emplace_back(Left{id, after.left});
            }
            if (before.text != after.text && !IsFigure(id)) {
                facts_.emplace_back(Text{id, after.text.value_or("")});
            }
            // The snapshot moves on to this event's states, so the next event is compared against
            // them rather than the start.
            shown_[IndexOf(id)] = after;
        }
    }

    const std::vector<Fact>& All() const { return facts_; }

private:
    static bool IsFigure(ControlId id)
    {
        // Label10 to Label12 hold the companion's figures; their text has tests of its own.
        return id == ControlId::Label10 || id == ControlId::Label11 || id == ControlId::Label12;
    }

    // Copies every control's state, indexed by casting 0 to ControlCount - 1 to ControlId.
    static std::array<ControlState, ControlCount> Snapshot(const FormController& form)
    {
        std::array<ControlState, ControlCount> states;
        for (std::size_t i = 0; i < ControlCount; ++i) {
            states[i] = form.Controls()[static_cast<ControlId>(i)];
        }
        return states;
    }

    std::array<ControlState, ControlCount> shown_;
    std::vector<Fact> facts_;
};

// A named sequence: setup events whose effects are discarded, the events under test, and the facts
// they must produce in order.
struct Sequence {
    std::string name;
    std::vector<Event> before; // what they led to does not count
    std::vector<Event> events;
    std::vector<Fact> facts;
};

using enum ControlId;

// Concatenates fact lists in the order given.
std::vector<Fact> Join(std::initializer_list<std::vector<Fact>> parts)
{
    std::vector<Fact> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// The command text each settings change issues while following lines; the settle timer waits 150
// ms before an exact picture is asked for.
const std::string Settle = "start timer settle 150 ms";

std::vector<Sequence> Sequences()
{
    // One Draw leaves run 1 going; following turns on following lines and asks for preview picture
    // 1.
    const std::vector<Event> running{Op(R::Draw)};
    const std::vector<Event> following{Op(R::FollowLines, 1)};
    // Run numbers and picture serials count up from 1 over the form's life. After Draw and Cancel
    // the next Draw is run 2, and a preview, then its exact picture, take serials 1 and 2. While a
    // picture is out, further changes ask for nothing; the newest state is asked for when it
    // returns.
    return {
        {"DrawElectromagnetLinesShowsNoMarkers", {}, {Op(R::Draw)}, {"start run 1"}},
        {"DrawRingLinesShowsCrossOnTop",
         {Op(R::StartAtRing)},
         {Op(R::Draw)},
         {"start run 1", Shown(Image4), Shown(Image5)}},
        {"DrawAddedSwitchingOffShowsDotOnTop",
         {Op(R::AddFields, 1), Op(R::SwitchOff)},
         {Op(R::Draw)},
         {"start run 1", Shown(Image2), Shown(Image3)}},
        {"DrawWhileRunningIsIgnored", running, {Op(R::Draw)}, {}},
        {"RunEndTakesTheSnapshot", running, {Finished(1)}, {"snapshot"}},
        {"CancelLetsTheRunEndWithItsSnapshot", running, {Op(R::Cancel), Finished(1)}, {"cancel run 1", "snapshot"}},
        {"CancelWithoutRunDoesNothing", {}, {Op(R::Cancel)}, {}},
        {"DrawAfterCancelStartsTheNextRun", {Op(R::Draw), Op(R::Cancel)}, {Op(R::Draw)}, {"start run 2"}},
        {"AFinishedRunOfTheNextOneIsIgnored",
         {Op(R::Draw), Op(R::Cancel), Op(R::Draw)},
         {Finished(1), Finished(7)},
         {}},
        {"StartSetAndColouringKeepThePicture",
         {},
         {Op(R::StartAtRing), Op(R::TwoColours), Op(R::SingleColour), Op(R::GreyLevels), Op(R::StartAtMagnet)},
         {}},
        {"AddFieldsShowsTheSwitchingPanel",
         {},
         {Op(R::AddFields, 1), Op(R::AddFields, 0)},
         {Shown(Panel7), Hidden(Panel7)}},
        {"SwitchingOffClears", {}, {Op(R::SwitchOff)}, {"clear"}},
        {"SelectedSwitchingChangesNothing", {}, {Op(R::SwitchOn)}, {}},
        {"SmallThenLargeDbDtClearTwice", {}, {Op(R::SmallDbDt), Op(R::LargeDbDt)}, {"clear", "clear"}},
        {"ClearingDuringARunCancelsItAndKeepsItsPicture",
         running,
         {Op(R::SwitchOff), Finished(1)},
         {"abandon run 1", "snapshot", "clear"}},
        {"ReversingSwapsTheLabelsAndClears",
         {Op(R::StartAtRing), Op(R::Draw), Finished(1)},
         {Op(R::Reverse, 1)},
         {"clear", Text{Label1, "S"}, Text{Label2, "N"}, Hidden(Image4), Hidden(Image5)}},
        {"ReversingBackRestoresTheLabels",
         {Op(R::Reverse, 1)},
         {Op(R::Reverse, 0)},
         {"clear", Text{Label1, "N"}, Text{Label2, "S"}}},
        {"BlackBackgroundSwapsTheScene",
         {},
         {Op(R::BlackBackground, 1), Op(R::BlackBackground, 0)},
         {"clear", Shown(Image6), Hidden(Image1), "clear", Hidden(Image6), Shown(Image1)}},
        {"SliderClearsAndMovesTheMagnet",
         {},
         {Op(R::MagnetPosition, 0)},
         Join({{"clear"}, Magnet(0), {Value{ScrollBar1, 0}}})},
        {"ClearHidesTheMarkers",
         {Op(R::StartAtRing), Op(R::Draw), Finished(1)},
         {Op(R::Clear)},
         {"clear", Hidden(Image4), Hidden(Image5)}},
        {"InfoSnapshotsAndCoversTheArea", {}, {Op(R::Info)}, {"snapshot", Shown(Panel9)}},
        {"BackToProgramUncoversTheAreaAsItIs", {Op(R::Info)}, {Op(R::BackToProgram)}, {Hidden(Panel9)}},
        {"CopyFramesSnapshotsAndCopies", {}, {Op(R::Copy)}, {"frame", "snapshot", "copy"}},
        {"EndCancelsTheRunAndCloses", running, {Op(R::End)}, {"cancel run 1", "close"}},
        {"AfterTheEndTheControlsMeanNothing", {Op(R::End)}, {Op(R::Draw), Op(R::SwitchOff), Op(R::TimeCourse)}, {}},
        {"ClosingTheWindowTakesTheCompanionAlong",
         {Op(R::TimeCourse), Op(R::Play)},
         {WindowClosed()},
         {"stop timer settle", "give up picture 1", "stop timer play", "close companion", Hidden(Label19),
          Text{Button9, "Abspielen"}}},
        {"ClosingTheWindowCancelsTheRun", running, {WindowClosed(), Finished(1)}, {"cancel run 1", "snapshot"}},
        {"ConventionTurnsTheMarkersShown",
         {Op(R::StartAtRing), Op(R::Draw)},
         {Convention(CurrentConvention::Conventional)},
         {"convention conventional current", Shown(Image2), Shown(Image3), Hidden(Image4), Hidden(Image5)}},
        {"ConventionAlreadyChosenChangesNothing", {}, {Convention(CurrentConvention::ElectronFlow)}, {}},
        {"FollowingAsksForThePreviewAndWaits", {}, {Op(R::FollowLines, 1)}, {"draw preview picture 1", Settle}},
        {"FollowingShowsThePreviewThenTheRunsOwnPixels",
         following,
         {Settled(), Done(1), Done(2)},
         {"show picture 1", "draw exact picture 2", "show picture 2", "snapshot"}},
        {"FollowingAbandonsTheRunInsteadOfClearing",
         running,
         {Op(R::FollowLines, 1), Finished(1)},
         {"abandon run 1", "draw preview picture 1", Settle}},
        {"OnlyTheNewestRequestWaits",
         following,
         {Op(R::MagnetPosition, 41), Op(R::MagnetPosition, 42), Done(1)},
         Join({{Settle},
               Magnet(41),
               {Value{ScrollBar1, 41}, Settle},
               Magnet(42),
               {Value{ScrollBar1, 42}},
               {"show picture 1", "draw preview picture 3"}})},
        {"AnExactPictureInHandIsGivenUpForANewerRequest",
         {Op(R::FollowLines, 1), Settled(), Done(1)},
         {Op(R::SwitchOff), Done(2, false)},
         {"give up picture 2", Settle, "draw preview picture 3"}},
        {"APictureGivenUpIsNotShownEvenWhenDrawn",
         {Op(R::FollowLines, 1), Settled(), Done(1), Op(R::SwitchOff)},
         {Done(2, true)},
         {"draw preview picture 3"}},
        {"StopFollowingDropsThePictureInHand",
         following,
         {Op(R::FollowLines, 0), Done(1)},
         {"stop timer settle", "give up picture 1"}},
        {"DrawWhileFollowingStartsFromAnEmptyArea",
         following,
         {Op(R::Draw)},
         {"stop timer settle", "give up picture 1", "clear", "start run 1"}},
        {"APictureArrivingDuringARunIsNotShown", {Op(R::FollowLines, 1), Op(R::Draw)}, {Done(1)}, {}},
        {"UnknownPicturesAndRunsAreIgnored", {}, {Done(5), Finished(3), Settled()}, {}},
    };
}

// gtest names failing parameters by this output, so only the sequence name is printed.
void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class FormControllerSequences : public testing::TestWithParam<Sequence> {};

TEST_P(FormControllerSequences, ShowTheseStatesAndAskForTheseCommands)
{
    const Sequence& sequence = GetParam();
    FormController form;
    form.Create();
    for (const Event& event : sequence.before) {
        event(form);
    }
    // Discards what Create and the setup events produced, so those commands and changes do not
    // count.
    form.TakeUpdate();
    Facts facts(form);
    for (const Event& event : sequence.events) {
        event(form);
        facts.Take(form);
    }
    EXPECT_EQ(facts.All(), sequence.facts);
}

// Each Sequence becomes one test case, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Events, FormControllerSequences, testing::ValuesIn(Sequences()), test::CaseName{});

// Facts is built before Create so that Create's own clear and the magnet placed at the default
// position 40 are recorded.
TEST(FormController, CreatePlacesTheMagnetAndDescribesTheEmptyArea)
{
    FormController form;
    Facts facts(form);
    form.Create();
    facts.Take(form);
    EXPECT_EQ(facts.All(), Join({{"clear"}, Magnet(40)}));
    EXPECT_EQ(form.Controls()[PaintBox1].description,
              "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Keine Feldlinien gezeichnet.");
}

// The check marks show the selections as the behaviour took them.
TEST(FormController, TheChoicesShowAsChecked)
{
    FormController form;
    form.Create();
    // These events check one choice of each group; the expected list is in WindowControls() order,
    // not the order the events run in.
    for (const Event& event : {Op(R::StartAtRing), Op(R::AddFields, 1), Op(R::SwitchOff), Op(R::Reverse, 1),
                               Op(R::SmallDbDt), Op(R::TwoColours), Op(R::BlackBackground, 1), Op(R::FollowLines, 1)}) {
        event(form);
    }
    std::vector<std::string> checked;
    for (const ControlLayout& control : WindowControls()) {
        if (form.Controls()[control.id].checked) {
            checked.emplace_back(control.name);
        }
    }
    EXPECT_EQ(checked, (std::vector<std::string>{"RadioButton8", "CheckBox1", "RadioButton2", "CheckBox2",
                                                 "RadioButton7", "RadioButton9", "CheckBox3", "CheckBox4"}));
}

// The companion's radio buttons, its frequency's slider and the frequency in
// words show the choices as the behaviour took them, from the start on.
TEST(FormController, TheCompanionsChoicesShowAsChecked)
{
    FormController form;
    form.Create();
    const auto checked = [&form] {
        std::vector<std::string> names;
        for (const ControlLayout& control : CompanionControls()) {
            if (form.Controls()[control.id].checked) {
                names.emplace_back(control.name);
            }
        }
        return names;
    };
    // Before any event the companion shows its default choices and 50 Hz.
    EXPECT_EQ(checked(),
              (std::vector<std::string>{"RadioButton10", "RadioButton15", "RadioButton17", "RadioButton19"}));
    EXPECT_EQ(form.Controls()[Label16].text, "50 Hz");
    for (const Event& event : {Op(R::TimeCourse), Op(R::RingCopper), Op(R::DriveAlternating), Op(R::DriveFrequency, 12),
                               Op(R::RingHangsFree), Op(R::RingFieldToScale, 1)}) {
        event(form);
    }
    // The ring set free shows its swing over the whole course.
    EXPECT_EQ(checked(), (std::vector<std::string>{"RadioButton11", "RadioButton16", "RadioButton18", "CheckBox5",
                                                   "RadioButton20"}));
    EXPECT_EQ(form.Controls()[ScrollBar3].value, 12);
    // The frequency slider counts tens of hertz: value 12 reads 120 Hz.
    EXPECT_EQ(form.Controls()[Label16].text, "120 Hz");
    // Direct drive, the held ring and the amplified ring field come back checked, while the copper
    // ring stays chosen.
    Op(R::DriveDirect)(form);
    Op(R::RingHeld)(form);
    Op(R::RingFieldToScale, 0)(form);
    EXPECT_EQ(checked(),
              (std::vector<std::string>{"RadioButton11", "RadioButton15", "RadioButton17", "RadioButton19"}));
}

// "Anfang" / "ganzer Verlauf" always say what the graphs show: a ring set
// free shows its swing over the whole course, a held one the beginning, and
// what the user chose stays until the suspension changes that default.
TEST(FormController, TheRangeChoiceShowsTheRangeShown)
{
    // One event and the range that the graphs, the two radio buttons and the shown duration must
    // agree on after it.
    struct Step {
        const char* name;
        Event event;
        CourseRange shown;
    };
    const std::vector<Step> steps{
        {"opened", Op(R::TimeCourse), CourseRange::Beginning},
        {"alternating current", Op(R::DriveAlternating), CourseRange::Beginning},
        {"set free", Op(R::RingHangsFree), CourseRange::Whole},
        {"the beginning chosen", Op(R::RangeBeginning), CourseRange::Beginning},
        {"another ring, still free", Op(R::RingCopper), CourseRange::Beginning},
        {"direct current, still free", Op(R::DriveDirect), CourseRange::Beginning},
        {"held", Op(R::RingHeld), CourseRange::Beginning},
        {"the whole chosen", Op(R::RangeWhole), CourseRange::Whole},
        {"free again", Op(R::RingHangsFree), CourseRange::Whole},
        {"the superconducting ring stays held", Op(R::RingSuperconducting), CourseRange::Beginning},
        {"aluminium swings again", Op(R::RingAluminium), CourseRange::Whole},
    };
    FormController form;
    form.Create();
    for (const Step& step : steps) {
        step.event(form);
        const Companion& companion = form.TimeCourse();
        // Range, RadioButton19/20 and Shown() are checked together so that the controls never
        // disagree with the companion.
        EXPECT_EQ(companion.Range(), step.shown) << step.name;
        EXPECT_EQ(form.Controls()[RadioButton19].checked, step.shown == CourseRange::Beginning) << step.name;
        EXPECT_EQ(form.Controls()[RadioButton20].checked, step.shown == CourseRange::Whole) << step.name;
        EXPECT_EQ(companion.Shown(), ShownDuration(companion.Course(), step.shown)) << step.name;
        // The beginning is shorter than the whole course for every one of these.
        EXPECT_EQ(companion.Shown() < companion.Course().experiment.Duration(), step.shown == CourseRange::Beginning)
            << step.name;
    }
}

// A control the user operated is shown again as the behaviour holds it, changed
// or not; another language has every control shown again over the captions.
TEST(FormController, TheOperatedControlAndANewLanguageAreShownAgain)
{
    // Operating SwitchOn, already selected, still lists RadioButton1, though nothing changed. A
    // new language lists all ControlCount controls once; the next update is empty.
    FormController form;
    form.Create();
    form.TakeUpdate();
    form.Operate(R::SwitchOn);
    EXPECT_EQ(form.TakeUpdate().controls, std::vector<ControlId>{RadioButton1});
    form.ChooseLanguage("en");
    EXPECT_EQ(form.TakeUpdate().controls.size(), ControlCount);
    EXPECT_TRUE(form.TakeUpdate().controls.empty());
}

// While playing, a view shows the slider where each tick put it. Were the
// view to report what it shows as the user's move, the behaviour would take
// it as nothing: no command, nothing changed but the control itself, and the
// play goes on. The behaviour hears the ticks and the user's one move, and
// the user's move stops the play.
TEST(FormController, ASliderShownWhilePlayingAndReportedBackChangesNothing)
{
    // Opens the companion and lets its first picture arrive before playing, so that each tick's
    // picture is the next serial, tick + 1.
    FormController form;
    form.Create();
    form.Operate(R::TimeCourse);
    form.PictureDone(1, true);
    form.Operate(R::Play);
    form.TakeUpdate();
    for (int tick = 1; tick <= 10; ++tick) {
        // The cursor moves once the picture of its instant is shown.
        form.TimerDue(Timer::Play);
        form.PictureDone(tick + 1, true);
        const std::vector<ControlId> changed = form.TakeUpdate().controls;
        ASSERT_NE(std::find(changed.begin(), changed.end(), ScrollBar2), changed.end());
        const int shown = form.Controls()[ScrollBar2].value;
        // Each tick advances the slider by StepsPerTick; one tick moved it to 3 in
        // ThePlayButtonPlaysFromTheStart.
        EXPECT_EQ(shown, tick * Companion::StepsPerTick);
        // Echoing back exactly the value shown must yield no command and leave play running; only
        // ScrollBar2 is listed.
        form.Operate(R::TimeSlider, shown);
        const FormController::Update echo = form.TakeUpdate();
        EXPECT_TRUE(echo.commands.empty());
        EXPECT_EQ(echo.controls, std::vector<ControlId>{ScrollBar2});
        EXPECT_TRUE(form.TimeCourse().Playing());
    }
    // A value that differs from the one shown counts as the user's move and stops play.
    form.Operate(R::TimeSlider, 500);
    EXPECT_FALSE(form.TimeCourse().Playing());
    EXPECT_EQ(form.Controls()[ScrollBar2].value, 500);
}

// A sequence run in a starting language, and the PaintBox1 description expected after it.
struct DescribedSequence {
    std::string name;
    std::string language;
    std::vector<Event> events;
    std::string description;
};

void PrintTo(const DescribedSequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class FormControllerDescriptions : public testing::TestWithParam<DescribedSequence> {};

// The description follows every change of what the area shows.
TEST_P(FormControllerDescriptions, SayWhatTheAreaShows)
{
    const DescribedSequence& sequence = GetParam();
    // The language given here decides the description's words from Create on; ChooseLanguage can
    // change it later.
    FormController form(sequence.language);
    form.Create();
    for (const Event& event : sequence.events) {
        event(form);
    }
    EXPECT_EQ(form.Controls()[PaintBox1].description, sequence.description);
}

// TwoSetsInOnePicture shows that a cancelled run's lines stay and the next run adds its set, so
// the description lists both sets. EnglishAfterClearing shows that a slider move clears the lines
// drawn.
INSTANTIATE_TEST_SUITE_P(
    Events, FormControllerDescriptions,
    testing::Values(
        DescribedSequence{"RingLinesInTwoColours",
                          "de",
                          {Op(R::StartAtRing), Op(R::TwoColours), Op(R::Draw)},
                          "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Feldlinien beim Einschalten: "
                          "Feld des Ringstroms, rot. Zeichen am Ring (Elektronenflussrichtung): oben Kreuz, unten "
                          "Punkt."},
        DescribedSequence{"TwoSetsInOnePicture",
                          "de",
                          {Op(R::Draw), Op(R::Cancel), Op(R::StartAtRing), Op(R::Draw)},
                          "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Feldlinien beim Einschalten: "
                          "Feld des Elektromagneten, in Graustufen nach der Feldstärke; Feld des Ringstroms, in "
                          "Graustufen nach der Feldstärke. Zeichen am Ring (Elektronenflussrichtung): oben Kreuz, "
                          "unten Punkt."},
        DescribedSequence{"EnglishAfterClearing",
                          "en",
                          {Op(R::Draw), Op(R::MagnetPosition, 12), Op(R::BlackBackground, 1)},
                          "Ring and electromagnet 12 mm apart, north pole on the left. Black background. No field "
                          "lines drawn."},
        DescribedSequence{"EnglishChosenLater",
                          "de",
                          {Op(R::StartAtRing), Op(R::Draw), Language("en")},
                          "Ring and electromagnet 40 mm apart, north pole on the left. Field lines when switching on: "
                          "field of the ring current, in grey levels by field strength. Markers on the ring (electron "
                          "flow): cross on top, dot at the bottom."},
        DescribedSequence{"ConventionalCurrent",
                          "de",
                          {Op(R::StartAtRing), Op(R::Draw), Convention(CurrentConvention::Conventional)},
                          "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Feldlinien beim Einschalten: "
                          "Feld des Ringstroms, in Graustufen nach der Feldstärke. Zeichen am Ring (technische "
                          "Stromrichtung): oben Punkt, unten Kreuz."},
        DescribedSequence{"TheInstantSaysItsRingField",
                          "de",
                          {Op(R::TimeCourse), Op(R::RingFieldToScale, 1)},
                          "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Keine Feldlinien gezeichnet. "
                          "Ringfeld maßstäblich."},
        DescribedSequence{"TheStillPictureAgainAfterClosing",
                          "en",
                          {Op(R::TimeCourse), Closed()},
                          "Ring and electromagnet 40 mm apart, north pole on the left. No field lines drawn."},
        DescribedSequence{"FollowingLinesDescribeThePictureShown",
                          "de",
                          {Op(R::FollowLines, 1), Op(R::AddFields, 1), Done(1), Done(2)},
                          "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Feldlinien beim Einschalten: "
                          "beide Felder addiert, vom Elektromagneten aus, in Graustufen nach der Feldstärke. Zeichen "
                          "am Ring (Elektronenflussrichtung): oben Kreuz, unten Punkt."}),
    test::CaseName{});

// The live-following state and run state expected after a sequence of events.
struct LiveCase {
    std::string name;
    std::vector<Event> events;
    LiveState live;
    RunState run;
};

void PrintTo(const LiveCase& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class FormControllerStates : public testing::TestWithParam<LiveCase> {};

TEST_P(FormControllerStates, FollowTheEvents)
{
    FormController form;
    form.Create();
    for (const Event& event : GetParam().events) {
        event(form);
    }
    EXPECT_EQ(form.Live(), GetParam().live);
    EXPECT_EQ(form.Run(), GetParam().run);
}

// Following lines stay Following until an exact picture has arrived after settling (Rested); any
// later change goes back to Following. Turning following on during a run abandons the run, leaving
// it Idle.
INSTANTIATE_TEST_SUITE_P(
    Events, FormControllerStates,
    testing::Values(
        LiveCase{"AtStart", {}, LiveState::Off, RunState::Idle},
        LiveCase{"Running", {Op(R::Draw)}, LiveState::Off, RunState::Running},
        LiveCase{"RunDone", {Op(R::Draw), Finished(1)}, LiveState::Off, RunState::Done},
        LiveCase{"ClearedAfterTheRun", {Op(R::Draw), Finished(1), Op(R::Clear)}, LiveState::Off, RunState::Idle},
        LiveCase{"PreviewShown", {Op(R::FollowLines, 1), Done(1)}, LiveState::Following, RunState::Idle},
        LiveCase{"ExactShown", {Op(R::FollowLines, 1), Done(1), Settled(), Done(2)}, LiveState::Rested, RunState::Idle},
        LiveCase{"MovedAgain",
                 {Op(R::FollowLines, 1), Done(1), Settled(), Done(2), Op(R::SwitchOff)},
                 LiveState::Following,
                 RunState::Idle},
        LiveCase{
            "FollowingAbandonedTheRun", {Op(R::Draw), Op(R::FollowLines, 1)}, LiveState::Following, RunState::Idle}),
    test::CaseName{});

// ---- The companion window "Zeitverlauf" and the drawing area that follows its instant.

const std::vector<Fact> Course{"shapes PaintBox2 0", "shapes PaintBox2 1"};

std::vector<Sequence> CompanionCases()
{
    // openAndShown lets preview 1 and exact picture 2 arrive, so the next request in those cases
    // is picture 3.
    const std::vector<Event> open{Op(R::TimeCourse)};
    const std::vector<Event> openAndShown{Op(R::TimeCourse), Done(1), Settled(), Done(2)};
    // The time slider's 1000 steps span the range shown; for aluminium's beginning, 0 to 30 ms,
    // step 300 is 9.0 ms and step 62 is 1.86 ms, printed 1.9. Each change of course redraws both
    // graphs, the two shapes commands in Course.
    return {
        {"OpeningShowsTheGraphsAndFollowsTheFirstInstant",
         {},
         {Op(R::TimeCourse)},
         Join({{"show companion"},
               Course,
               {"draw preview picture 1 at 0.0 ms of aluminium", Settle, Shown(Label19),
                Text{Label19, "Ringfeld verstärkt, wie in den Standbildern"}, Shown(Panel7)}})},
        // The drawing area says which ring field it draws, and draws it.
        {"TheRingFieldToScaleIsAnotherPicture",
         openAndShown,
         {Op(R::RingFieldToScale, 1)},
         {"draw preview picture 3 at 0.0 ms of aluminium to scale", Settle, Text{Label19, "Ringfeld maßstäblich"}}},
        {"TheRingFieldAsInTheStillPicturesAgain",
         {Op(R::TimeCourse), Done(1), Settled(), Done(2), Op(R::RingFieldToScale, 1), Done(3)},
         {Op(R::RingFieldToScale, 0)},
         {"draw preview picture 4 at 0.0 ms of aluminium", Settle,
          Text{Label19, "Ringfeld verstärkt, wie in den Standbildern"}}},
        {"TheRingFieldChosenAgainChangesNothing", openAndShown, {Op(R::RingFieldToScale, 0)}, {}},
        {"OpeningAgainBringsItToTheFront", open, {Op(R::TimeCourse)}, {"show companion"}},
        // The slider's 1000 steps cover the beginning, 0 ... 30 ms for aluminium: step 62 is the peak at 1.86 ms.
        // The thumb goes with the hand; the cursor, its values and the
        // description wait for the picture of the hand's instant.
        {"TheSliderAsksForThePictureOfItsInstant",
         openAndShown,
         {Op(R::TimeSlider, 62)},
         {"draw preview picture 3 at 1.9 ms of aluminium", Settle, Shown(Image4), Shown(Image5),
          Value{ScrollBar2, 62}}},
        {"TheCursorMovesWithThePictureOfTheHandsInstant",
         {Op(R::TimeCourse), Done(1), Settled(), Done(2), Op(R::TimeSlider, 62)},
         {Done(3)},
         {"show picture 3", "shapes PaintBox2 1"}},
        // The hand moved on while the picture of 1.9 ms was drawn: the cursor
        // shows that picture's instant, then the hand's.
        {"TheCursorShowsTheInstantOfEachPictureOnTheHandsWay",
         {Op(R::TimeCourse), Done(1), Settled(), Done(2), Op(R::TimeSlider, 62), Op(R::TimeSlider, 300)},
         {Done(3), Done(4)},
         {"show picture 3", "shapes PaintBox2 1", "draw preview picture 4 at 9.0 ms of aluminium", "show picture 4",
          "shapes PaintBox2 1"}},
        // Back where the cursor stands, the hand still waits for the picture
        // of 1.9 ms on its way, and then for its own.
        {"TheHandBackAtTheCursorWantsItsPictureAgain",
         {Op(R::TimeCourse), Done(1), Settled(), Done(2), Op(R::TimeSlider, 62)},
         {Op(R::TimeSlider, 0), Done(3)},
         {Settle, Hidden(Image4), Hidden(Image5), Value{ScrollBar2, 0}, "show picture 3", "shapes PaintBox2 1",
          "draw preview picture 4 at 0.0 ms of aluminium"}},
        // "ganzer Verlauf" and "Anfang" draw the graphs anew over their range.
        {"TheWholeCourseIsAChoice",
         {Op(R::TimeCourse), Op(R::TimeSlider, 300), Done(1)},
         {Op(R::RangeWhole)},
         Join({Course, {Settle}})},
        {"TheBeginningAgain",
         {Op(R::TimeCourse), Op(R::TimeSlider, 300), Op(R::RangeWhole), Done(1)},
         {Op(R::RangeBeginning)},
         Join({Course, {Settle}})},
        {"AnotherRingIsAnotherCourse",
         openAndShown,
         {Op(R::RingCopper)},
         Join({Course, {"draw preview picture 3 at 0.0 ms of copper", Settle}})},
        // The scene draws the slotted ring's cut while that ring is chosen, and only then.
        {"TheSlottedRingShowsItsCut",
         openAndShown,
         {Op(R::RingSlotted)},
         Join({Course, {"draw preview picture 3 at 0.0 ms of slotted", Settle, Shown(Shape4)}})},
        {"AnotherRingHidesTheCut",
         {Op(R::TimeCourse), Op(R::RingSlotted), Done(1)},
         {Op(R::RingCopper)},
         Join({Course, {Settle, Hidden(Shape4)}})},
        {"ClosingHidesTheCut",
         {Op(R::TimeCourse), Op(R::RingSlotted), Done(1)},
         {Closed()},
         {"stop timer settle", "give up picture 2", Hidden(Shape4), Hidden(Label19), Hidden(Panel7)}},
        {"AlternatingCurrentIsAnotherCourse",
         openAndShown,
         {Op(R::DriveAlternating)},
         Join({Course, {"draw preview picture 3 at 0.0 ms of aluminium ac 50 Hz", Settle}})},
        {"TheFrequencyGoesInStepsOfTenHertz",
         {Op(R::TimeCourse), Op(R::DriveAlternating), Done(1), Settled(), Done(2)},
         {Op(R::DriveFrequency, 12)},
         Join({Course, {"give up picture 3", Settle, Value{ScrollBar3, 12}, Text{Label16, "120 Hz"}}})},
        {"TheRingHangingFreeIsAnotherCourse",
         openAndShown,
         {Op(R::RingHangsFree), Op(R::TimeSlider, 1)},
         Join({Course,
               {"draw preview picture 3 at 0.0 ms of aluminium free", Settle, Settle, Shown(Image4), Shown(Image5),
                Value{ScrollBar2, 1}}})},
        {"TheDriveChosenAgainChangesNothing", openAndShown, {Op(R::DriveDirect), Op(R::RingHeld)}, {}},
        {"TheSlottedRingShowsNoMarkersAtAnyTime",
         {Op(R::TimeCourse), Op(R::RingSlotted), Done(1)},
         {Op(R::TimeSlider, 500)},
         {Settle, Value{ScrollBar2, 500}}},
        // The cursor moves with the picture of its instant.
        {"ThePlayButtonPlaysFromTheStart",
         openAndShown,
         {Op(R::Play), Tick(), Done(3)},
         {"start timer play 15 ms", Text{Button9, "Anhalten"}, "start timer play 15 ms",
          "draw preview picture 3 at 0.1 ms of aluminium", Settle, Shown(Image4), Shown(Image5), "show picture 3",
          "shapes PaintBox2 1", Value{ScrollBar2, 3}}},
        {"PlayingStopsAtTheEnd",
         {Op(R::TimeCourse), Op(R::TimeSlider, 998), Done(1), Done(2), Op(R::Play)},
         {Tick(), Done(3)},
         {"start timer play 15 ms", "draw preview picture 3 at 30.0 ms of aluminium", Settle, "show picture 3",
          "shapes PaintBox2 1", "stop timer play", Text{Button9, "Abspielen"}, Value{ScrollBar2, 1000}}},
        {"PlayingAtTheEndStartsAgain",
         {Op(R::TimeCourse), Op(R::TimeSlider, 1000)},
         {Op(R::Play)},
         {"shapes PaintBox2 1", "start timer play 15 ms", Settle, Hidden(Image4), Hidden(Image5),
          Text{Button9, "Anhalten"}, Value{ScrollBar2, 0}}},
        {"AHandOnTheSliderStopsPlaying",
         {Op(R::TimeCourse), Op(R::Play)},
         {Op(R::TimeSlider, 300)},
         {"stop timer play", Settle, Shown(Image4), Shown(Image5), Text{Button9, "Abspielen"}, Value{ScrollBar2, 300}}},
        {"TheSliderSetByPlayingChangesNothing",
         {Op(R::TimeCourse), Done(1), Op(R::Play), Tick(), Done(2)},
         {Op(R::TimeSlider, 3)},
         {}},
        // The picture of 0.09 ms is still being drawn: the cursor waits for it,
        // and the next instant, asked for as soon as it is there, makes up the
        // ticks waited.
        {"PlayingWaitsForThePictureOfItsInstant",
         {Op(R::TimeCourse), Done(1), Settled(), Done(2), Op(R::Play), Tick()},
         {Tick(), Tick(), Done(3)},
         {"start timer play 15 ms", "start timer play 15 ms", "show picture 3", "shapes PaintBox2 1",
          "start timer play 15 ms", "draw preview picture 4 at 0.4 ms of aluminium", Settle, Value{ScrollBar2, 3}}},
        {"TheMainWindowsSwitchingIsTheCourses",
         openAndShown,
         {Op(R::SwitchOff)},
         Join({Course, {"draw preview picture 3 at 0.0 ms of aluminium", Settle}})},
        {"ColouringChangesThePictureButNotTheCourse",
         openAndShown,
         {Op(R::TwoColours)},
         {"draw preview picture 3 at 0.0 ms of aluminium", Settle}},
        // The cursor waited for the picture of 1.9 ms; the run draws that instant's lines instead.
        {"ZeichnenGrowsTheInstantsLines",
         {Op(R::TimeCourse), Op(R::TimeSlider, 62), Done(1)},
         {Op(R::Draw)},
         {"stop timer settle", "give up picture 2", "shapes PaintBox2 1", "clear",
          "start run 1 at 1.9 ms of aluminium"}},
        {"ClosingLeavesThePictureAndStopsFollowing", openAndShown, {Closed()}, {Hidden(Label19), Hidden(Panel7)}},
        {"ClosingWhilePlayingStopsPlaying",
         {Op(R::TimeCourse), Op(R::AddFields, 1), Op(R::Play), Done(1)},
         {Closed()},
         {"stop timer play", "stop timer settle", "give up picture 2", Hidden(Label19), Text{Button9, "Abspielen"}}},
        {"ItsControlsMeanNothingWhileClosed",
         {Op(R::TimeCourse), Closed()},
         {Op(R::TimeSlider, 100), Op(R::RingCopper), Op(R::DriveAlternating), Op(R::DriveFrequency, 20),
          Op(R::RingHangsFree), Op(R::RingFieldToScale, 1), Op(R::Play), Tick()},
         {}},
        {"AnotherLanguageSaysTheFiguresAgain",
         {Op(R::TimeCourse), Op(R::Play)},
         {Language("en")},
         Join({Course, {Text{Label19, "Ring field strengthened, as in the still pictures"}, Text{Button9, "Pause"}}})},
        {"LinesFollowAgainAfterClosingWithLinienMitfuehren",
         {Op(R::FollowLines, 1), Done(1), Op(R::TimeCourse), Done(2), Closed()},
         {Op(R::SwitchOff)},
         {"draw preview picture 3", Settle}},
    };
}

// The same test body runs the companion sequences under the Companion prefix, from a freshly
// created form each time.
INSTANTIATE_TEST_SUITE_P(Companion, FormControllerSequences, testing::ValuesIn(CompanionCases()), test::CaseName{});

} // namespace
} // namespace induktar

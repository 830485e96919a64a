// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window's behaviour, as the desktop window and the page share it: what
// each sequence of events asks the views to do.
#include "behaviour/FormController.h"

#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace induktar {
namespace {

using Event = std::function<void(FormController&)>;
using R = ControlRole;

Event Op(ControlRole role, int value = 1)
{
    return [role, value](FormController& form) { form.Operate(role, value); };
}

Event Finished(int run)
{
    return [run](FormController& form) { form.RunFinished(run); };
}

Event Done(int serial, bool drawn = true)
{
    return [serial, drawn](FormController& form) { form.PictureDone(serial, drawn); };
}

Event Settled()
{
    return [](FormController& form) { form.TimerDue(Timer::Settle); };
}

Event Convention(CurrentConvention convention)
{
    return [convention](FormController& form) { form.ChooseConvention(convention); };
}

Event Language(std::string language)
{
    return [language](FormController& form) { form.ChooseLanguage(language); };
}

// The effects as text, the descriptions and the words of the companion's
// figures left out: they have tests of their own.
std::vector<std::string> Texts(const std::vector<Effect>& effects)
{
    std::vector<std::string> texts;
    for (const Effect& effect : effects) {
        const auto* text = std::get_if<effect::SetText>(&effect);
        if (text != nullptr &&
            (text->control == "Label10" || text->control == "Label11" || text->control == "Label12")) {
            texts.push_back("text " + std::string(text->control));
        } else if (!std::holds_alternative<effect::Describe>(effect)) {
            texts.push_back(ToText(effect));
        }
    }
    return texts;
}

struct Sequence {
    std::string name;
    std::vector<Event> before; // their effects do not count
    std::vector<Event> events;
    std::vector<std::string> effects;
};

const std::vector<std::string> CrossOnTop{"show Image5", "show Image4", "hide Image2", "hide Image3"};
const std::vector<std::string> DotOnTop{"hide Image5", "hide Image4", "show Image2", "show Image3"};
const std::vector<std::string> NoMarkers{"hide Image5", "hide Image4", "hide Image2", "hide Image3"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

std::vector<Sequence> Sequences()
{
    const std::vector<Event> running{Op(R::Draw)};
    const std::vector<Event> following{Op(R::FollowLines, 1)};
    return {
        {"DrawElectromagnetLinesShowsNoMarkers", {}, {Op(R::Draw)}, {"start run 1"}},
        {"DrawRingLinesShowsCrossOnTop", {Op(R::StartAtRing)}, {Op(R::Draw)}, Join({CrossOnTop, {"start run 1"}})},
        {"DrawAddedSwitchingOffShowsDotOnTop",
         {Op(R::AddFields, 1), Op(R::SwitchOff)},
         {Op(R::Draw)},
         Join({DotOnTop, {"start run 1"}})},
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
         {"show Panel7", "hide Panel7"}},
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
         Join({{"text Label1 S", "text Label2 N", "clear"}, NoMarkers})},
        {"ReversingBackRestoresTheLabels",
         {Op(R::Reverse, 1)},
         {Op(R::Reverse, 0)},
         {"text Label1 N", "text Label2 S", "clear"}},
        {"BlackBackgroundSwapsTheScene",
         {},
         {Op(R::BlackBackground, 1), Op(R::BlackBackground, 0)},
         {"show Image6", "hide Image1", "clear", "hide Image6", "show Image1", "clear"}},
        {"SliderClearsAndMovesTheMagnet",
         {},
         {Op(R::MagnetPosition, 0)},
         {"clear", "move Shape1 258", "move Label1 288", "move Label2 592", "move Label3 288", "move Shape3 392",
          "move Shape2 392"}},
        {"ClearHidesTheMarkers",
         {Op(R::StartAtRing), Op(R::Draw), Finished(1)},
         {Op(R::Clear)},
         Join({{"clear"}, NoMarkers})},
        {"InfoSnapshotsAndCoversTheArea", {}, {Op(R::Info)}, {"snapshot", "show Panel9"}},
        {"BackToProgramUncoversTheAreaAsItIs", {Op(R::Info)}, {Op(R::BackToProgram)}, {"hide Panel9"}},
        {"CopyFramesSnapshotsAndCopies", {}, {Op(R::Copy)}, {"frame", "snapshot", "copy"}},
        {"EndCancelsTheRunAndCloses", running, {Op(R::End)}, {"cancel run 1", "close"}},
        {"ConventionTurnsTheMarkersShown",
         {Op(R::StartAtRing), Op(R::Draw)},
         {Convention(CurrentConvention::Conventional)},
         Join({DotOnTop, {"convention conventional current"}})},
        {"ConventionAlreadyChosenChangesNothing", {}, {Convention(CurrentConvention::ElectronFlow)}, {}},
        {"FollowingAsksForThePreviewAndWaits",
         {},
         {Op(R::FollowLines, 1)},
         {"draw preview picture 1", "start timer 0 150 ms"}},
        {"FollowingShowsThePreviewThenTheRunsOwnPixels",
         following,
         {Settled(), Done(1), Done(2)},
         {"show picture 1", "draw exact picture 2", "show picture 2", "snapshot"}},
        {"FollowingAbandonsTheRunInsteadOfClearing",
         running,
         {Op(R::FollowLines, 1), Finished(1)},
         {"abandon run 1", "draw preview picture 1", "start timer 0 150 ms"}},
        {"OnlyTheNewestRequestWaits",
         following,
         {Op(R::MagnetPosition, 41), Op(R::MagnetPosition, 42), Done(1)},
         {"move Shape1 422", "move Label1 452", "move Label2 756", "move Label3 452", "move Shape3 556",
          "move Shape2 556", "start timer 0 150 ms", "move Shape1 426", "move Label1 456", "move Label2 760",
          "move Label3 456", "move Shape3 560", "move Shape2 560", "start timer 0 150 ms", "show picture 1",
          "draw preview picture 3"}},
        {"AnExactPictureInHandIsGivenUpForANewerRequest",
         {Op(R::FollowLines, 1), Settled(), Done(1)},
         {Op(R::SwitchOff), Done(2, false)},
         {"give up picture 2", "start timer 0 150 ms", "draw preview picture 3"}},
        {"APictureGivenUpIsNotShownEvenWhenDrawn",
         {Op(R::FollowLines, 1), Settled(), Done(1), Op(R::SwitchOff)},
         {Done(2, true)},
         {"draw preview picture 3"}},
        {"StopFollowingDropsThePictureInHand",
         following,
         {Op(R::FollowLines, 0), Done(1)},
         {"stop timer 0", "give up picture 1"}},
        {"DrawWhileFollowingStartsFromAnEmptyArea",
         following,
         {Op(R::Draw)},
         {"stop timer 0", "give up picture 1", "clear", "start run 1"}},
        {"APictureArrivingDuringARunIsNotShown", {Op(R::FollowLines, 1), Op(R::Draw)}, {Done(1)}, {}},
        {"UnknownPicturesAndRunsAreIgnored", {}, {Done(5), Finished(3), Settled()}, {}},
    };
}

void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class FormControllerSequences : public testing::TestWithParam<Sequence> {};

TEST_P(FormControllerSequences, AskTheViewsForTheseEffects)
{
    const Sequence& sequence = GetParam();
    FormController form;
    form.Create();
    for (const Event& event : sequence.before) {
        event(form);
    }
    form.TakeEffects();
    for (const Event& event : sequence.events) {
        event(form);
    }
    EXPECT_EQ(Texts(form.TakeEffects()), sequence.effects);
}

INSTANTIATE_TEST_SUITE_P(Events, FormControllerSequences, testing::ValuesIn(Sequences()), test::CaseName{});

TEST(FormController, CreatePlacesTheMagnetAndDescribesTheEmptyArea)
{
    FormController form;
    form.Create();
    const std::vector<Effect> effects = form.TakeEffects();
    EXPECT_EQ(Texts(effects),
              (std::vector<std::string>{"clear", "move Shape1 418", "move Label1 448", "move Label2 752",
                                        "move Label3 448", "move Shape3 552", "move Shape2 552"}));
    ASSERT_TRUE(std::holds_alternative<effect::Describe>(effects.back()));
    EXPECT_EQ(std::get<effect::Describe>(effects.back()).text,
              "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Keine Feldlinien gezeichnet.");
}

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
    FormController form(sequence.language);
    form.Create();
    for (const Event& event : sequence.events) {
        event(form);
    }
    std::string last;
    for (const Effect& effect : form.TakeEffects()) {
        if (const auto* described = std::get_if<effect::Describe>(&effect)) {
            last = described->text;
        }
    }
    EXPECT_EQ(last, sequence.description);
}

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
        DescribedSequence{"FollowingLinesDescribeThePictureShown",
                          "de",
                          {Op(R::FollowLines, 1), Op(R::AddFields, 1), Done(1), Done(2)},
                          "Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. Feldlinien beim Einschalten: "
                          "beide Felder addiert, vom Elektromagneten aus, in Graustufen nach der Feldstärke. Zeichen "
                          "am Ring (Elektronenflussrichtung): oben Kreuz, unten Punkt."}),
    test::CaseName{});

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

Event Tick()
{
    return [](FormController& form) { form.TimerDue(Timer::Play); };
}

Event Closed()
{
    return [](FormController& form) { form.CompanionClosed(); };
}

const std::vector<std::string> Figures{"shapes PaintBox2 0", "text Label10", "text Label11", "text Label12",
                                       "shapes PaintBox2 1"};

std::vector<Sequence> CompanionCases()
{
    const std::vector<Event> open{Op(R::TimeCourse)};
    const std::vector<Event> openAndShown{Op(R::TimeCourse), Done(1), Settled(), Done(2)};
    return {
        {"OpeningShowsTheGraphsAndFollowsTheFirstInstant",
         {},
         {Op(R::TimeCourse)},
         Join({{"show Form2"},
               Figures,
               {"show Panel7", "draw preview picture 1 at 0.0 ms of aluminium", "start timer 0 150 ms"}})},
        {"OpeningAgainBringsItToTheFront", open, {Op(R::TimeCourse)}, {"show Form2"}},
        {"TheSliderMovesTheCursorAndThePicture",
         openAndShown,
         {Op(R::TimeSlider, 19)},
         Join({{"shapes PaintBox2 1"},
               CrossOnTop,
               {"draw preview picture 3 at 1.9 ms of aluminium", "start timer 0 150 ms"}})},
        {"AnotherRingIsAnotherCourse",
         openAndShown,
         {Op(R::RingCopper)},
         Join({Figures, {"draw preview picture 3 at 0.0 ms of copper", "start timer 0 150 ms"}})},
        {"TheSlottedRingShowsNoMarkersAtAnyTime",
         {Op(R::TimeCourse), Op(R::RingSlotted), Done(1)},
         {Op(R::TimeSlider, 500)},
         {"shapes PaintBox2 1", "start timer 0 150 ms"}},
        // The cursor moves with the picture of its instant.
        {"ThePlayButtonPlaysFromTheStart",
         openAndShown,
         {Op(R::Play), Tick(), Done(3)},
         Join({{"text Button9 Anhalten", "start timer 1 20 ms", "start timer 1 20 ms"},
               CrossOnTop,
               {"draw preview picture 3 at 0.4 ms of aluminium", "start timer 0 150 ms", "show picture 3",
                "value ScrollBar2 4", "shapes PaintBox2 1"}})},
        {"PlayingStopsAtTheEnd",
         {Op(R::TimeCourse), Op(R::TimeSlider, 998), Done(1), Done(2), Op(R::Play)},
         {Tick(), Done(3)},
         {"start timer 1 20 ms", "draw preview picture 3 at 100.0 ms of aluminium", "start timer 0 150 ms",
          "show picture 3", "value ScrollBar2 1000", "shapes PaintBox2 1", "stop timer 1", "text Button9 Abspielen"}},
        {"PlayingAtTheEndStartsAgain",
         {Op(R::TimeCourse), Op(R::TimeSlider, 1000)},
         {Op(R::Play)},
         {"value ScrollBar2 0", "shapes PaintBox2 1", "text Button9 Anhalten", "start timer 1 20 ms",
          "start timer 0 150 ms"}},
        {"AHandOnTheSliderStopsPlaying",
         {Op(R::TimeCourse), Op(R::Play)},
         {Op(R::TimeSlider, 300)},
         Join(
             {{"stop timer 1", "text Button9 Abspielen", "shapes PaintBox2 1"}, CrossOnTop, {"start timer 0 150 ms"}})},
        {"TheSliderSetByPlayingChangesNothing",
         {Op(R::TimeCourse), Done(1), Op(R::Play), Tick(), Done(2)},
         {Op(R::TimeSlider, 4)},
         {}},
        // The picture of 0.4 ms is still being drawn: the cursor waits for it,
        // and the next instant, asked for as soon as it is there, makes up the
        // ticks waited.
        {"PlayingWaitsForThePictureOfItsInstant",
         {Op(R::TimeCourse), Done(1), Settled(), Done(2), Op(R::Play), Tick()},
         {Tick(), Tick(), Done(3)},
         {"start timer 1 20 ms", "start timer 1 20 ms", "show picture 3", "value ScrollBar2 4", "shapes PaintBox2 1",
          "start timer 1 20 ms", "draw preview picture 4 at 1.6 ms of aluminium", "start timer 0 150 ms"}},
        {"TheMainWindowsSwitchingIsTheCourses",
         openAndShown,
         {Op(R::SwitchOff)},
         Join({Figures, {"draw preview picture 3 at 0.0 ms of aluminium", "start timer 0 150 ms"}})},
        {"ColouringChangesThePictureButNotTheCourse",
         openAndShown,
         {Op(R::TwoColours)},
         {"draw preview picture 3 at 0.0 ms of aluminium", "start timer 0 150 ms"}},
        {"ZeichnenGrowsTheInstantsLines",
         {Op(R::TimeCourse), Op(R::TimeSlider, 19), Done(1)},
         {Op(R::Draw)},
         {"stop timer 0", "give up picture 2", "clear", "start run 1 at 1.9 ms of aluminium"}},
        {"ClosingLeavesThePictureAndStopsFollowing", openAndShown, {Closed()}, {"hide Panel7"}},
        {"ClosingWhilePlayingStopsPlaying",
         {Op(R::TimeCourse), Op(R::AddFields, 1), Op(R::Play), Done(1)},
         {Closed()},
         {"stop timer 1", "text Button9 Abspielen", "show Panel7", "stop timer 0", "give up picture 2"}},
        {"ItsControlsMeanNothingWhileClosed",
         {Op(R::TimeCourse), Closed()},
         {Op(R::TimeSlider, 100), Op(R::RingCopper), Op(R::Play), Tick()},
         {}},
        {"AnotherLanguageSaysTheFiguresAgain",
         {Op(R::TimeCourse), Op(R::Play)},
         {Language("en")},
         Join({{"text Button9 Pause"}, Figures})},
        {"LinesFollowAgainAfterClosingWithLinienMitfuehren",
         {Op(R::FollowLines, 1), Done(1), Op(R::TimeCourse), Done(2), Closed()},
         {Op(R::SwitchOff)},
         {"draw preview picture 3", "start timer 0 150 ms"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Companion, FormControllerSequences, testing::ValuesIn(CompanionCases()), test::CaseName{});

} // namespace
} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/Companion.h"

#include "drawing/InstantPicture.h"
#include "layout/WindowLayout.h"
#include "model/CourseSteps.h"
#include "picture/CaptionedGraphs.h"
#include "picture/TimeCourseCsv.h"
#include "picture/TimeCourseGraphs.h"
#include "texts/CourseFigures.h"
#include "texts/ExportCaption.h"
#include "texts/RingFieldText.h"
#include "texts/TimeCourseDescription.h"
#include "texts/TimeCourseTexts.h"

#include <algorithm>

namespace induktar {

namespace {

// Maps the five ring radio-button roles to their materials; any other role gives nullopt. Choose
// then tries the drive, frequency and suspension roles, and ShowChoices compares the result with
// ring_.
std::optional<RingMaterial> RingOf(ControlRole role)
{
    switch (role) {
    case ControlRole::RingAluminium:
        return RingMaterial::Aluminium;
    case ControlRole::RingCopper:
        return RingMaterial::Copper;
    case ControlRole::RingColdAluminium:
        return RingMaterial::ColdAluminium;
    case ControlRole::RingSuperconducting:
        return RingMaterial::Superconducting;
    case ControlRole::RingSlotted:
        return RingMaterial::Slotted;
    default:
        return std::nullopt;
    }
}

} // namespace

// ShowChoices writes the default ring, drive, frequency and suspension into the controls at once,
// though the window is closed and no course exists until Open.
Companion::Companion(const std::string& language, ControlStates& controls)
    : controls_(controls),
      translation_(TranslationInto(language, TimeCourseContext)),
      captions_(TranslationInto(language, CompanionContext))
{
    ShowChoices();
}

std::optional<InstantStep> Companion::InstantShown() const
{
    // A closed window gives nullopt; an open one gives the awaited step in preference to the
    // cursor's, through StepShown.
    return open_ ? std::optional<InstantStep>(
                       InstantStep{ring_, StepShown(), drive_, frequency_, ringFree_, range_, ringField_})
                 : std::nullopt;
}

ExperimentSettings Companion::Experiment(const SceneSettings& settings) const
{
    return ExperimentFrom(settings, ring_, drive_, frequency_, ringFree_);
}

double Companion::Shown() const
{
    // Before the first Recompute there is no course, and the length is 0.
    return course_ ? ShownDuration(*course_, range_) : 0.0;
}

// The slider's steps cover the part of the course shown.
double Companion::Time() const
{
    // The time comes from step_, the cursor's step, not from an awaited one.
    return TimeOfStep(Shown(), step_);
}

void Companion::Open(const SceneSettings& settings, std::vector<Command>& commands)
{
    // ShowCompanion goes out even for an open window, which brings it to the front; only a closed
    // window takes the settings and computes its course.
    commands.emplace_back(command::ShowCompanion{});
    if (open_) {
        return;
    }
    open_ = true;
    settings_ = settings;
    Recompute(commands);
}

void Companion::Closed(std::vector<Command>& commands)
{
    if (!open_) {
        return;
    }
    // StopPlaying drops a step awaited while playing; a step the hand awaits is left for
    // PicturesStopped, which moves the cursor there. open_ turns false before ShowSlot and
    // ShowRingField, so the cut and the label hide.
    StopPlaying(commands);
    PicturesStopped(commands);
    open_ = false;
    ShowSlot();
    ShowRingField();
}

void Companion::Follow(const SceneSettings& settings, std::vector<Command>& commands)
{
    // Both experiments are compared before settings_ is replaced. A closed window still keeps the
    // new settings for Experiment, Caption and FileName, but only an open one recomputes, and only
    // when the experiment differs.
    const bool experimentChanged = !(Experiment(settings) == Experiment(settings_));
    settings_ = settings;
    if (open_ && experimentChanged) {
        Recompute(commands);
    }
}

// Tries, in order, the experiment choices, the ring-field check box, the range, the slider and the
// play button. Any other role, or any role while the window is closed, changes nothing and gives
// false.
bool Companion::Operate(ControlRole role, int value, bool pictureFollows, std::vector<Command>& commands)
{
    if (!open_) {
        return false;
    }
    if (Choose(role, value)) {
        ShowChoices();
        ShowRange();
        Recompute(commands);
        return true;
    }
    // The ring field changes only how the picture is drawn, so the course is not recomputed; true
    // still tells the caller that the instant's picture changed.
    if (role == ControlRole::RingFieldToScale) {
        const RingFieldStrength strength =
            value != 0 ? RingFieldStrength::ToScale : RingFieldStrength::AsInStillPictures;
        if (strength == ringField_) {
            return false;
        }
        ringField_ = strength;
        ShowChoices();
        ShowRingField();
        return true;
    }
    if (role == ControlRole::RangeBeginning || role == ControlRole::RangeWhole) {
        // A new range changes Shown() and with it each step's time, so Recompute redraws the
        // graphs and the cursor.
        const CourseRange range = role == ControlRole::RangeWhole ? CourseRange::Whole : CourseRange::Beginning;
        if (range == range_) {
            return false;
        }
        range_ = range;
        ShowRange();
        Recompute(commands);
        return true;
    }
    if (role == ControlRole::TimeSlider) {
        // Slider values are held to 0 to TimeSteps; a step equal to the one shown or awaited is no
        // change.
        const int step = std::clamp(value, 0, TimeSteps);
        if (step == StepShown()) {
            return false;
        }
        // A hand on the slider stops the slow motion.
        StopPlaying(commands);
        // StopPlaying clears coming_ only while playing, so a step the hand awaited earlier is
        // dropped here before the new one.
        coming_.reset();
        if (!pictureFollows) {
            MoveCursor(step, commands);
            return true;
        }
        // Pictures asked for on the hand's way may still come: the cursor
        // shows each one's instant until the hand's own is there.
        controls_.SetValue(ControlId::ScrollBar2, step);
        coming_ = step;
        return true;
    }
    if (role == ControlRole::Play) {
        if (playing_) {
            // A picture asked for ahead of the cursor gives way to the cursor's own.
            const bool ahead = coming_.has_value();
            StopPlaying(commands);
            return ahead;
        }
        // StartPlaying reports a change only when it rewinds from the end.
        return StartPlaying(commands);
    }
    return false;
}

// The ring, the drive, the frequency (in steps of 10 Hz) or the suspension;
// true when the experiment changed.
bool Companion::Choose(ControlRole role, int value)
{
    // The experiment is taken before and after the choice, for DefaultRange and the return value;
    // a role that matches no branch leaves the two equal.
    const ExperimentSettings before = Experiment(settings_);
    if (const std::optional<RingMaterial> ring = RingOf(role)) {
        ring_ = *ring;
    } else if (role == ControlRole::DriveDirect || role == ControlRole::DriveAlternating) {
        drive_ = role == ControlRole::DriveAlternating ? CoilDrive::Alternating : CoilDrive::Direct;
    } else if (role == ControlRole::DriveFrequency) {
        // The slider value times FrequencyStep, held between MinDriveFrequency and
        // MaxDriveFrequency: with 10 Hz steps, a value of 5 gives 50 Hz when that lies within the
        // bounds.
        frequency_ = std::clamp(value * FrequencyStep, MinDriveFrequency, MaxDriveFrequency);
    } else if (role == ControlRole::RingHeld || role == ControlRole::RingHangsFree) {
        ringFree_ = role == ControlRole::RingHangsFree;
    }
    // A ring set swinging shows its swing, one held the beginning: the
    // range follows where the default changes, and stays the user's choice
    // otherwise.
    const ExperimentSettings after = Experiment(settings_);
    if (DefaultRange(after) != DefaultRange(before)) {
        range_ = DefaultRange(after);
    }
    return !(after == before);
}

bool Companion::Tick(bool pictureFollows, std::vector<Command>& commands)
{
    if (!open_ || !playing_) {
        return false;
    }
    // The ticks waited since the last move are made up: from step 30, with StepsPerTick 3 and two
    // ticks waited, the next step is 30 + 3·3 = 39, never beyond TimeSteps.
    const int next = std::min(StepShown() + StepsPerTick * (1 + ticksWaited_), TimeSteps);
    ticksWaited_ = 0;
    if (pictureFollows) {
        // Nothing further to show gives false, and the play timer is not started again.
        if (next == StepShown()) {
            return false;
        }
        // The next tick is timed now, while the cursor waits in coming_ for PictureShown.
        coming_ = next;
        commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
        return true;
    }
    // Without a following picture the cursor moves at once, and reaching TimeSteps stops play
    // instead of starting another tick.
    coming_.reset();
    MoveCursor(next, commands);
    if (step_ == TimeSteps) {
        StopPlaying(commands);
    } else {
        commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
    }
    return true;
}

bool Companion::PictureShown(int step, std::vector<Command>& commands)
{
    // coming_ without playing belongs to the hand: every picture on the way places the cursor, and
    // the wait ends only at the hand's own step. The result is false, as no tick is owed.
    if (coming_ && !playing_) {
        // The hand's: the slider already stands where the hand left it.
        if (*coming_ == step) {
            coming_.reset();
        }
        PlaceCursor(step, commands);
        return false;
    }
    // While playing, only the awaited step's picture moves the cursor; any other picture is
    // ignored.
    if (!coming_ || *coming_ != step) {
        return false;
    }
    coming_.reset();
    MoveCursor(step, commands);
    if (step_ == TimeSteps) {
        StopPlaying(commands);
    }
    // Ticks counted by Wait mean play has fallen behind, so the caller asks for the next instant
    // at once.
    return playing_ && ticksWaited_ > 0;
}

void Companion::PicturesStopped(std::vector<Command>& commands)
{
    // With nothing awaited, the cursor stays where it is.
    if (!coming_) {
        return;
    }
    const int step = *coming_;
    coming_.reset();
    MoveCursor(step, commands);
}

void Companion::Wait(std::vector<Command>& commands)
{
    if (!open_ || !playing_) {
        return;
    }
    // The count lets the next Tick skip ahead by that many ticks' worth of steps.
    ++ticksWaited_;
    commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
}

void Companion::ChooseLanguage(const std::string& language, std::vector<Command>& commands)
{
    translation_ = TranslationInto(language, TimeCourseContext);
    captions_ = TranslationInto(language, CompanionContext);
    // Only the play button's words are set here; the course's texts change in Recompute, which
    // needs an existing course.
    controls_.SetText(ControlId::Button9, PlayCaption(playing_));
    if (course_) {
        Recompute(commands);
    }
}

MarkerPair Companion::Markers(CurrentConvention convention) const
{
    // Without a course there are no markers; with one, the markers are taken at the time of the
    // step shown, which may be the awaited one.
    return course_ ? MarkersAt(course_->experiment, TimeOfStep(Shown(), StepShown()), convention) : MarkerPair::None;
}

Shapes Companion::Graphs() const
{
    return course_ ? TimeCourseGraphs(*course_, Time(), translation_, Shown()) : Shapes{};
}

std::string Companion::Caption() const
{
    return ExportCaption(Experiment(settings_), Time(), translation_);
}

std::string Companion::PictureCaption() const
{
    return ExportCaption(Experiment(settings_), Time(), translation_, ringField_);
}

Shapes Companion::CaptionedGraphs() const
{
    return induktar::CaptionedGraphs(Graphs(), Caption());
}

std::string Companion::Table() const
{
    return course_ ? TimeCourseTable(*course_, Caption(), translation_) : std::string();
}

std::string Companion::FileName(std::string_view extension) const
{
    return ExportFileName(Experiment(settings_), extension, translation_);
}

void Companion::Recompute(std::vector<Command>& commands)
{
    // Replaces the course, then redraws layer 0 with the graphs, the three figure labels, the
    // slot, the ring field and layer 1 with the cursor. ShowCursor needs course_ set first.
    course_ = ComputeTimeCourse(Experiment(settings_));
    commands.emplace_back(
        command::ShowShapes{ControlId::PaintBox2, 0, TimeCourseGraphs(*course_, translation_, Shown())});
    controls_.SetText(ControlId::Label10, ImpulseFigure(*course_, translation_));
    controls_.SetText(ControlId::Label11, CircuitFigures(*course_, translation_));
    const std::string note = CourseNoteFigure(*course_, translation_);
    // The note joins the energy figure on a new line only when it is not empty.
    controls_.SetText(ControlId::Label12,
                      EnergyFigure(*course_, translation_) + (note.empty() ? std::string() : "\n" + note));
    ShowSlot();
    ShowRingField();
    ShowCursor(commands);
}

// The scene draws the cut while the slotted ring is the one shown.
void Companion::ShowSlot()
{
    controls_.SetVisible(ControlId::Shape4, SlotShown());
}

// Beside the drawing area, while it shows the companion's instant, the words
// for the ring's field it draws.
void Companion::ShowRingField()
{
    // The label's text is set either way, but it shows only while the window is open.
    controls_.SetVisible(ControlId::Label19, open_);
    controls_.SetText(ControlId::Label19, translation_(RingFieldText(ringField_)));
}

void Companion::ShowRange()
{
    // Set from range_, so exactly one of the two range buttons shows checked.
    controls_.SetChecked(ControlFor(ControlRole::RangeBeginning)->id, range_ == CourseRange::Beginning);
    controls_.SetChecked(ControlFor(ControlRole::RangeWhole)->id, range_ == CourseRange::Whole);
}

void Companion::MoveCursor(int step, std::vector<Command>& commands)
{
    step_ = step;
    // MoveCursor moves the slider with the cursor; PlaceCursor leaves the slider where the hand
    // put it.
    controls_.SetValue(ControlId::ScrollBar2, step_);
    ShowCursor(commands);
}

void Companion::PlaceCursor(int step, std::vector<Command>& commands)
{
    // A picture of the step already shown redraws nothing.
    if (step == step_) {
        return;
    }
    step_ = step;
    ShowCursor(commands);
}

void Companion::ShowCursor(std::vector<Command>& commands)
{
    // Needs course_ set, as Recompute does before calling it. Layer 1 lies over the graphs on
    // layer 0, so only the cursor is replaced when the instant moves, and the control's
    // description follows the same time.
    commands.emplace_back(
        command::ShowShapes{ControlId::PaintBox2, 1, TimeCourseCursor(*course_, Time(), translation_, Shown())});
    controls_.SetDescription(ControlId::PaintBox2, TimeCourseDescription(*course_, Time(), translation_, Shown()));
}

bool Companion::StartPlaying(std::vector<Command>& commands)
{
    // Played to its end, the event starts again from the switching.
    const bool rewound = StepShown() == TimeSteps;
    // Rewinding also clears any awaited step, so the cursor and the slider both go back to 0 at
    // once.
    if (rewound) {
        coming_.reset();
        MoveCursor(0, commands);
    }
    playing_ = true;
    // A fresh play owes no ticks.
    ticksWaited_ = 0;
    controls_.SetText(ControlId::Button9, PlayCaption(true));
    commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
    return rewound;
}

void Companion::StopPlaying(std::vector<Command>& commands)
{
    // Stopping when not playing emits no StopTimer and keeps coming_, which may belong to the
    // hand.
    if (!playing_) {
        return;
    }
    playing_ = false;
    coming_.reset();
    commands.emplace_back(command::StopTimer{Timer::Play});
    controls_.SetText(ControlId::Button9, PlayCaption(false));
}

// The radio buttons of the ring, the drive and the suspension chosen, and the
// frequency on its slider and in words.
void Companion::ShowChoices()
{
    for (const ControlRole role : {ControlRole::RingAluminium, ControlRole::RingCopper, ControlRole::RingColdAluminium,
                                   ControlRole::RingSuperconducting, ControlRole::RingSlotted}) {
        // Comparing RingOf(role) with ring_ checks the chosen ring's button and clears the other
        // four.
        controls_.SetChecked(ControlFor(role)->id, RingOf(role) == ring_);
    }
    controls_.SetChecked(ControlId::RadioButton15, drive_ == CoilDrive::Direct);
    controls_.SetChecked(ControlId::RadioButton16, drive_ == CoilDrive::Alternating);
    // The slider holds frequency_ in FrequencyStep units, the reverse of Choose's scaling: 50 Hz
    // shows as 5 with 10 Hz steps.
    controls_.SetValue(ControlId::ScrollBar3, frequency_ / FrequencyStep);
    controls_.SetText(ControlId::Label16, std::to_string(frequency_) + " Hz");
    controls_.SetChecked(ControlId::RadioButton17, !ringFree_);
    controls_.SetChecked(ControlId::RadioButton18, ringFree_);
    controls_.SetChecked(ControlId::CheckBox5, ringField_ == RingFieldStrength::ToScale);
}

std::string Companion::PlayCaption(bool playing) const
{
    // While playing, the button reads "Anhalten"; otherwise it reads the Play control's layout
    // caption. Both are translated through captions_.
    return playing ? captions_(QT_TRANSLATE_NOOP("TForm2", "Anhalten"))
                   : captions_(ControlFor(ControlRole::Play)->caption);
}

} // namespace induktar

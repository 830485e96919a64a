// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/Companion.h"

#include "drawing/InstantPicture.h"
#include "layout/WindowLayout.h"
#include "model/CourseSteps.h"
#include "picture/TimeCourseGraphs.h"
#include "texts/CourseFigures.h"
#include "texts/TimeCourseDescription.h"
#include "texts/TimeCourseTexts.h"

#include <algorithm>

namespace induktar {

namespace {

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

Companion::Companion(const std::string& language, ControlStates& controls)
    : controls_(controls),
      translation_(TranslationInto(language, TimeCourseContext)),
      captions_(TranslationInto(language, CompanionContext))
{
}

std::optional<InstantStep> Companion::InstantShown() const
{
    return open_ ? std::optional<InstantStep>(InstantStep{ring_, StepShown()}) : std::nullopt;
}

double Companion::Time() const
{
    return course_ ? TimeOfStep(course_->experiment, step_) : 0.0;
}

void Companion::Open(const SceneSettings& settings, std::vector<Command>& commands)
{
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
    StopPlaying(commands);
    open_ = false;
}

void Companion::Follow(const SceneSettings& settings, std::vector<Command>& commands)
{
    const bool experimentChanged = !(ExperimentFrom(settings, ring_) == ExperimentFrom(settings_, ring_));
    settings_ = settings;
    if (open_ && experimentChanged) {
        Recompute(commands);
    }
}

bool Companion::Operate(ControlRole role, int value, std::vector<Command>& commands)
{
    if (!open_) {
        return false;
    }
    if (const std::optional<RingMaterial> ring = RingOf(role)) {
        if (*ring == ring_) {
            return false;
        }
        ring_ = *ring;
        ShowRing();
        Recompute(commands);
        return true;
    }
    if (role == ControlRole::TimeSlider) {
        const int step = std::clamp(value, 0, TimeSteps);
        if (step == step_) {
            return false;
        }
        // A hand on the slider stops the slow motion.
        StopPlaying(commands);
        MoveCursor(step, commands);
        return true;
    }
    if (role == ControlRole::Play) {
        if (playing_) {
            // A picture asked for ahead of the cursor gives way to the cursor's own.
            const bool ahead = coming_.has_value();
            StopPlaying(commands);
            return ahead;
        }
        return StartPlaying(commands);
    }
    return false;
}

bool Companion::Tick(bool pictureFollows, std::vector<Command>& commands)
{
    if (!open_ || !playing_) {
        return false;
    }
    const int next = std::min(StepShown() + StepsPerTick * (1 + ticksWaited_), TimeSteps);
    ticksWaited_ = 0;
    if (pictureFollows) {
        if (next == StepShown()) {
            return false;
        }
        coming_ = next;
        commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
        return true;
    }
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
    if (!coming_ || *coming_ != step) {
        return false;
    }
    coming_.reset();
    MoveCursor(step, commands);
    if (step_ == TimeSteps) {
        StopPlaying(commands);
    }
    return playing_ && ticksWaited_ > 0;
}

void Companion::Wait(std::vector<Command>& commands)
{
    if (!open_ || !playing_) {
        return;
    }
    ++ticksWaited_;
    commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
}

void Companion::ChooseLanguage(const std::string& language, std::vector<Command>& commands)
{
    translation_ = TranslationInto(language, TimeCourseContext);
    captions_ = TranslationInto(language, CompanionContext);
    controls_.SetText(ControlId::Button9, PlayCaption(playing_));
    if (course_) {
        Recompute(commands);
    }
}

MarkerPair Companion::Markers(CurrentConvention convention) const
{
    return course_ ? MarkersAt(course_->experiment, TimeOfStep(course_->experiment, StepShown()), convention)
                   : MarkerPair::None;
}

Shapes Companion::Graphs() const
{
    return course_ ? TimeCourseGraphs(*course_, Time(), translation_) : Shapes{};
}

void Companion::Recompute(std::vector<Command>& commands)
{
    course_ = ComputeTimeCourse(ExperimentFrom(settings_, ring_));
    commands.emplace_back(command::ShowShapes{ControlId::PaintBox2, 0, TimeCourseGraphs(*course_, translation_)});
    controls_.SetText(ControlId::Label10, ImpulseFigure(*course_, translation_));
    controls_.SetText(ControlId::Label11, CircuitFigures(*course_, translation_));
    controls_.SetText(ControlId::Label12, CourseNoteFigure(*course_, translation_));
    ShowCursor(commands);
}

void Companion::MoveCursor(int step, std::vector<Command>& commands)
{
    step_ = step;
    controls_.SetValue(ControlId::ScrollBar2, step_);
    ShowCursor(commands);
}

void Companion::ShowCursor(std::vector<Command>& commands)
{
    commands.emplace_back(
        command::ShowShapes{ControlId::PaintBox2, 1, TimeCourseCursor(*course_, Time(), translation_)});
    controls_.SetDescription(ControlId::PaintBox2, TimeCourseDescription(*course_, Time(), translation_));
}

bool Companion::StartPlaying(std::vector<Command>& commands)
{
    // Played to its end, the event starts again from the switching.
    const bool rewound = step_ == TimeSteps;
    if (rewound) {
        MoveCursor(0, commands);
    }
    playing_ = true;
    ticksWaited_ = 0;
    controls_.SetText(ControlId::Button9, PlayCaption(true));
    commands.emplace_back(command::StartTimer{Timer::Play, PlayTickMilliseconds});
    return rewound;
}

void Companion::StopPlaying(std::vector<Command>& commands)
{
    if (!playing_) {
        return;
    }
    playing_ = false;
    coming_.reset();
    commands.emplace_back(command::StopTimer{Timer::Play});
    controls_.SetText(ControlId::Button9, PlayCaption(false));
}

// The radio button of the ring chosen.
void Companion::ShowRing()
{
    for (const ControlRole role : {ControlRole::RingAluminium, ControlRole::RingCopper, ControlRole::RingColdAluminium,
                                   ControlRole::RingSuperconducting, ControlRole::RingSlotted}) {
        controls_.SetChecked(ControlFor(role)->id, RingOf(role) == ring_);
    }
}

std::string Companion::PlayCaption(bool playing) const
{
    return playing ? captions_(QT_TRANSLATE_NOOP("TForm2", "Anhalten"))
                   : captions_(ControlFor(ControlRole::Play)->caption);
}

} // namespace induktar

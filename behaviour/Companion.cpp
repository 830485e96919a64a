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

Companion::Companion(const std::string& language)
    : translation_(TranslationInto(language, TimeCourseContext)), captions_(TranslationInto(language, CompanionContext))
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

void Companion::Open(const SceneSettings& settings, std::vector<Effect>& effects)
{
    effects.emplace_back(effect::Show{CompanionName, true});
    if (open_) {
        return;
    }
    open_ = true;
    settings_ = settings;
    Recompute(effects);
}

void Companion::Closed(std::vector<Effect>& effects)
{
    if (!open_) {
        return;
    }
    StopPlaying(effects);
    open_ = false;
}

void Companion::Follow(const SceneSettings& settings, std::vector<Effect>& effects)
{
    const bool experimentChanged = !(ExperimentFrom(settings, ring_) == ExperimentFrom(settings_, ring_));
    settings_ = settings;
    if (open_ && experimentChanged) {
        Recompute(effects);
    }
}

bool Companion::Operate(ControlRole role, int value, std::vector<Effect>& effects)
{
    if (!open_) {
        return false;
    }
    if (const std::optional<RingMaterial> ring = RingOf(role)) {
        if (*ring == ring_) {
            return false;
        }
        ring_ = *ring;
        Recompute(effects);
        return true;
    }
    if (role == ControlRole::TimeSlider) {
        const int step = std::clamp(value, 0, TimeSteps);
        if (step == step_) {
            return false;
        }
        // A hand on the slider stops the slow motion.
        StopPlaying(effects);
        step_ = step;
        ShowCursor(effects);
        return true;
    }
    if (role == ControlRole::Play) {
        if (playing_) {
            // A picture asked for ahead of the cursor gives way to the cursor's own.
            const bool ahead = coming_.has_value();
            StopPlaying(effects);
            return ahead;
        }
        return StartPlaying(effects);
    }
    return false;
}

bool Companion::Tick(bool pictureFollows, std::vector<Effect>& effects)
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
        effects.emplace_back(effect::StartTimer{Timer::Play, PlayTickMilliseconds});
        return true;
    }
    coming_.reset();
    MoveCursor(next, effects);
    if (step_ == TimeSteps) {
        StopPlaying(effects);
    } else {
        effects.emplace_back(effect::StartTimer{Timer::Play, PlayTickMilliseconds});
    }
    return true;
}

bool Companion::PictureShown(int step, std::vector<Effect>& effects)
{
    if (!coming_ || *coming_ != step) {
        return false;
    }
    coming_.reset();
    MoveCursor(step, effects);
    if (step_ == TimeSteps) {
        StopPlaying(effects);
    }
    return playing_ && ticksWaited_ > 0;
}

void Companion::Wait(std::vector<Effect>& effects)
{
    if (!open_ || !playing_) {
        return;
    }
    ++ticksWaited_;
    effects.emplace_back(effect::StartTimer{Timer::Play, PlayTickMilliseconds});
}

void Companion::ChooseLanguage(const std::string& language, std::vector<Effect>& effects)
{
    translation_ = TranslationInto(language, TimeCourseContext);
    captions_ = TranslationInto(language, CompanionContext);
    effects.emplace_back(effect::SetText{"Button9", PlayCaption(playing_)});
    if (course_) {
        Recompute(effects);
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

void Companion::Recompute(std::vector<Effect>& effects)
{
    course_ = ComputeTimeCourse(ExperimentFrom(settings_, ring_));
    effects.emplace_back(effect::ShowShapes{"PaintBox2", 0, TimeCourseGraphs(*course_, translation_)});
    effects.emplace_back(effect::SetText{"Label10", ImpulseFigure(*course_, translation_)});
    effects.emplace_back(effect::SetText{"Label11", CircuitFigures(*course_, translation_)});
    effects.emplace_back(effect::SetText{"Label12", CourseNoteFigure(*course_, translation_)});
    ShowCursor(effects);
}

void Companion::MoveCursor(int step, std::vector<Effect>& effects)
{
    step_ = step;
    effects.emplace_back(effect::SetValue{"ScrollBar2", step_});
    ShowCursor(effects);
}

void Companion::ShowCursor(std::vector<Effect>& effects)
{
    effects.emplace_back(effect::ShowShapes{"PaintBox2", 1, TimeCourseCursor(*course_, Time(), translation_)});
    effects.emplace_back(effect::Describe{"PaintBox2", TimeCourseDescription(*course_, Time(), translation_)});
}

bool Companion::StartPlaying(std::vector<Effect>& effects)
{
    // Played to its end, the event starts again from the switching.
    const bool rewound = step_ == TimeSteps;
    if (rewound) {
        MoveCursor(0, effects);
    }
    playing_ = true;
    ticksWaited_ = 0;
    effects.emplace_back(effect::SetText{"Button9", PlayCaption(true)});
    effects.emplace_back(effect::StartTimer{Timer::Play, PlayTickMilliseconds});
    return rewound;
}

void Companion::StopPlaying(std::vector<Effect>& effects)
{
    if (!playing_) {
        return;
    }
    playing_ = false;
    coming_.reset();
    effects.emplace_back(effect::StopTimer{Timer::Play});
    effects.emplace_back(effect::SetText{"Button9", PlayCaption(false)});
}

std::string Companion::PlayCaption(bool playing) const
{
    return playing ? captions_(QT_TRANSLATE_NOOP("TForm2", "Anhalten"))
                   : captions_(ControlFor(ControlRole::Play)->caption);
}

} // namespace induktar

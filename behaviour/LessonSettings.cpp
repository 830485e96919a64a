// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/LessonSettings.h"

#include "behaviour/FormController.h"
#include "model/CourseSteps.h"

namespace induktar {

namespace {

ControlRole ColourRole(ColorScheme scheme)
{
    switch (scheme) {
    case ColorScheme::Single:
        return ControlRole::SingleColour;
    case ColorScheme::TwoColors:
        return ControlRole::TwoColours;
    case ColorScheme::GreyLevels:
        break;
    }
    return ControlRole::GreyLevels;
}

ControlRole RingRole(RingMaterial ring)
{
    switch (ring) {
    case RingMaterial::Copper:
        return ControlRole::RingCopper;
    case RingMaterial::ColdAluminium:
        return ControlRole::RingColdAluminium;
    case RingMaterial::Superconducting:
        return ControlRole::RingSuperconducting;
    case RingMaterial::Slotted:
        return ControlRole::RingSlotted;
    case RingMaterial::Aluminium:
        break;
    }
    return ControlRole::RingAluminium;
}

InductionExperiment ExperimentOf(const LessonSettings& lesson)
{
    return InductionExperiment(ExperimentFrom(lesson.scene, lesson.ring));
}

} // namespace

std::vector<std::pair<ControlRole, int>> OperationsFor(const LessonSettings& lesson)
{
    const SceneSettings& s = lesson.scene;
    std::vector<std::pair<ControlRole, int>> steps{
        {s.StartSet == StartPoints::Ring ? ControlRole::StartAtRing : ControlRole::StartAtMagnet, 1},
        {ControlRole::AddFields, s.AddFields ? 1 : 0},
        {s.SwitchOn ? ControlRole::SwitchOn : ControlRole::SwitchOff, 1},
        {ControlRole::Reverse, s.Reversed ? 1 : 0},
        {s.LargeDbDt ? ControlRole::LargeDbDt : ControlRole::SmallDbDt, 1},
        {ColourRole(s.ColorMode), 1},
        {ControlRole::BlackBackground, s.BlackBackground ? 1 : 0},
        {ControlRole::MagnetPosition, s.MagnetPosition},
        {ControlRole::FollowLines, lesson.followLines ? 1 : 0},
    };
    if (lesson.timeCourse || lesson.time) {
        steps.emplace_back(ControlRole::TimeCourse, 1);
        steps.emplace_back(RingRole(lesson.ring), 1);
        // The slider's step nearest to the instant.
        steps.emplace_back(ControlRole::TimeSlider, NearestStep(ExperimentOf(lesson), lesson.time.value_or(0)));
    }
    return steps;
}

LessonSettings LessonOf(const FormController& controller)
{
    LessonSettings lesson;
    lesson.scene = controller.Settings();
    lesson.convention = controller.Convention();
    lesson.language = controller.Language();
    lesson.followLines = controller.FollowingLines();
    const Companion& companion = controller.TimeCourse();
    lesson.ring = companion.Ring();
    lesson.timeCourse = companion.IsOpen();
    if (companion.IsOpen() && companion.Step() != 0) {
        lesson.time = TimeOfStep(ExperimentOf(lesson), companion.Step());
    }
    return lesson;
}

} // namespace induktar

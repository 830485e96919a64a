// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/LessonSettings.h"

#include "behaviour/FormController.h"
#include "layout/WindowLayout.h"
#include "model/CourseSteps.h"

#include <cmath>

namespace induktar {

namespace {

// The radio button for a colour scheme. Grey levels, and any value the switch does not name, fall
// through to the grey-levels button.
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

// The ring's radio button in the companion window. Aluminium, and any value not named, gives the
// aluminium button.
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

InductionExperiment Experiment(const LessonSettings& lesson)
{
    return InductionExperiment(ExperimentOf(lesson));
}

} // namespace

// Only the scene, ring, drive, frequency and whether the ring hangs free shape the experiment. The
// language, convention, following lines, ring field and instant play no part.
ExperimentSettings ExperimentOf(const LessonSettings& settings)
{
    return ExperimentFrom(settings.scene, settings.ring, settings.drive, settings.frequency, settings.ringFree);
}

// The pairs of role and value are to be replayed in order through Operate. Radio buttons get 1,
// check boxes 0 or 1, and the magnet's slider its position. The scene's selections always come
// first; the companion's controls follow its "TimeCourse" press.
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
    // The companion's part is added when its window was open or an instant was chosen. An instant
    // alone therefore also opens the window.
    if (lesson.timeCourse || lesson.time) {
        steps.emplace_back(ControlRole::TimeCourse, 1);
        steps.emplace_back(RingRole(lesson.ring), 1);
        steps.emplace_back(
            lesson.drive == CoilDrive::Alternating ? ControlRole::DriveAlternating : ControlRole::DriveDirect, 1);
        // The frequency's step nearest to it.
        steps.emplace_back(ControlRole::DriveFrequency,
                           static_cast<int>(std::lround(static_cast<double>(lesson.frequency) / FrequencyStep)));
        steps.emplace_back(lesson.ringFree ? ControlRole::RingHangsFree : ControlRole::RingHeld, 1);
        // The ring-field check box is set only for the scale that reads ToScale.
        steps.emplace_back(ControlRole::RingFieldToScale, lesson.ringField == RingFieldStrength::ToScale ? 1 : 0);
        // The slider covers the part a teacher wants first unless the instant
        // lies beyond it; its step nearest to the instant over the part shown.
        const InductionExperiment experiment = Experiment(lesson);
        // Without an instant the time counts as 0, and the slider goes to the step nearest to it.
        const double time = lesson.time.value_or(0);
        const CourseRange first = DefaultRange(experiment.Settings());
        // A time equal to the first part's length still keeps the first part. Only a later time
        // switches to the whole course.
        const CourseRange range = time <= ShownDuration(experiment, first) ? first : CourseRange::Whole;
        steps.emplace_back(range == CourseRange::Whole ? ControlRole::RangeWhole : ControlRole::RangeBeginning, 1);
        steps.emplace_back(ControlRole::TimeSlider, NearestStep(experiment, range, time));
    }
    return steps;
}

// The lesson as the controller stands, read back from its state. The companion's ring, drive and
// frequency are taken even while its window is closed.
LessonSettings LessonOf(const FormController& controller)
{
    LessonSettings lesson;
    lesson.scene = controller.Settings();
    lesson.convention = controller.Convention();
    lesson.language = controller.Language();
    lesson.followLines = controller.FollowingLines();
    const Companion& companion = controller.TimeCourse();
    lesson.ring = companion.Ring();
    lesson.drive = companion.Drive();
    lesson.frequency = companion.Frequency();
    lesson.ringFree = companion.RingFree();
    lesson.ringField = companion.RingField();
    lesson.timeCourse = companion.IsOpen();
    // The instant chosen, where the slider stands.
    if (companion.IsOpen() && companion.SliderStep() != 0) {
        // The time is worked out from the lesson as it has been filled in up to here, with the
        // companion's range and slider step.
        lesson.time = TimeOfStep(Experiment(lesson), companion.Range(), companion.SliderStep());
    }
    return lesson;
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/ExportCaption.h"

#include "texts/CourseReadout.h"
#include "texts/NumberText.h"
#include "texts/TimeCourseTexts.h"
#include "texts/Translatable.h"

namespace induktar {

namespace {

// The ring as one word of a file name.
std::string_view RingWord(RingMaterial ring)
{
    switch (ring) {
    case RingMaterial::Aluminium:
        return QT_TRANSLATE_NOOP("TimeCourse", "Aluminium");
    case RingMaterial::Copper:
        return QT_TRANSLATE_NOOP("TimeCourse", "Kupfer");
    case RingMaterial::ColdAluminium:
        return QT_TRANSLATE_NOOP("TimeCourse", "Aluminium-kalt");
    case RingMaterial::Superconducting:
        return QT_TRANSLATE_NOOP("TimeCourse", "supraleitend");
    case RingMaterial::Slotted:
        break;
    }
    return QT_TRANSLATE_NOOP("TimeCourse", "geschlitzt");
}

} // namespace

std::string ExportCaption(const ExperimentSettings& settings, std::optional<double> time,
                          const Translation& translation)
{
    std::string caption = Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "%1, %2, dB/dt %3, Abstand %4 mm, %5")),
                                 {translation(RingText(settings.Ring)),
                                  translation(settings.SwitchOn ? QT_TRANSLATE_NOOP("TimeCourse", "Einschalten")
                                                                : QT_TRANSLATE_NOOP("TimeCourse", "Ausschalten")),
                                  translation(settings.LargeDbDt ? QT_TRANSLATE_NOOP("TimeCourse", "groß")
                                                                 : QT_TRANSLATE_NOOP("TimeCourse", "klein")),
                                  std::to_string(settings.MagnetPosition),
                                  translation(settings.Reversed ? QT_TRANSLATE_NOOP("TimeCourse", "umgepolt")
                                                                : QT_TRANSLATE_NOOP("TimeCourse", "nicht umgepolt"))});
    if (time) {
        caption += ", t = " + RoundedText(1e3 * *time, ReadoutDigits, translation.Separator()) + " ms";
    }
    return caption;
}

std::string ExportFileName(const ExperimentSettings& settings, std::string_view extension,
                           const Translation& translation)
{
    return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Zeitverlauf-%1-%2.%3")),
                  {translation(RingWord(settings.Ring)),
                   translation(settings.SwitchOn ? QT_TRANSLATE_NOOP("TimeCourse", "ein")
                                                 : QT_TRANSLATE_NOOP("TimeCourse", "aus")),
                   extension});
}

} // namespace induktar

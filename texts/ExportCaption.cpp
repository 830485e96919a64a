// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/ExportCaption.h"

#include "texts/CourseReadout.h"
#include "texts/NumberText.h"
#include "texts/RingFieldText.h"
#include "texts/TimeCourseTexts.h"
#include "texts/Translatable.h"

namespace induktar {

namespace {

// The ring as one word of a file name.
std::string_view RingWord(RingMaterial ring)
{
    // Slotted leaves the switch and reaches the final return, as does any value the switch does
    // not list.
    switch (ring) {
    case RingMaterial::Aluminium:
        // The macro only marks the German word for extraction; callers pass it through the
        // translation.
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

// Direct current: the switching and dB/dt; alternating current: its
// frequency, and that neither applies.
std::string DriveText(const ExperimentSettings& settings, const Translation& translation)
{
    // Under alternating current the switching and dB/dt settings are not read, whatever they hold.
    if (settings.Drive == CoilDrive::Alternating) {
        // The frequency is written by std::to_string, not with the translation's decimal
        // separator.
        return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Wechselstrom %1 Hz (Schalten und dB/dt entfallen)")),
                      {std::to_string(settings.Frequency)});
    }
    // Two translated words fill the pattern, for example "Einschalten, dB/dt groß".
    return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "%1, dB/dt %2")),
                  {translation(settings.SwitchOn ? QT_TRANSLATE_NOOP("TimeCourse", "Einschalten")
                                                 : QT_TRANSLATE_NOOP("TimeCourse", "Ausschalten")),
                   translation(settings.LargeDbDt ? QT_TRANSLATE_NOOP("TimeCourse", "groß")
                                                  : QT_TRANSLATE_NOOP("TimeCourse", "klein"))});
}

// The drive as a part of a file name: "ein", "aus", "Wechselstrom-50Hz".
std::string DriveWord(const ExperimentSettings& settings, const Translation& translation)
{
    if (settings.Drive == CoilDrive::Alternating) {
        return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Wechselstrom-%1Hz")),
                      {std::to_string(settings.Frequency)});
    }
    // The name holds only the switching, so two courses that differ only in dB/dt are offered the
    // same file name.
    return translation(settings.SwitchOn ? QT_TRANSLATE_NOOP("TimeCourse", "ein")
                                         : QT_TRANSLATE_NOOP("TimeCourse", "aus"));
}

} // namespace

std::string ExportCaption(const ExperimentSettings& settings, std::optional<double> time,
                          const Translation& translation, std::optional<RingFieldStrength> ringField)
{
    // The placeholders keep a fixed order: ring, drive, magnet position in mm, polarity, then held
    // or free.
    std::string caption = Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "%1, %2, Abstand %3 mm, %4, %5")),
                                 {translation(RingText(settings.Ring)), DriveText(settings, translation),
                                  std::to_string(settings.MagnetPosition),
                                  translation(settings.Reversed ? QT_TRANSLATE_NOOP("TimeCourse", "umgepolt")
                                                                : QT_TRANSLATE_NOOP("TimeCourse", "nicht umgepolt")),
                                  translation(settings.RingFree ? QT_TRANSLATE_NOOP("TimeCourse", "hängt frei")
                                                                : QT_TRANSLATE_NOOP("TimeCourse", "festgehalten"))});
    if (time) {
        // The time is in seconds: 0.00186 s becomes "1,86 ms" with a comma separator, three
        // significant figures.
        caption += ", t = " + RoundedText(1e3 * *time, ReadoutDigits, translation.Separator()) + " ms";
    }
    // Added only when the caller passes a ring field; by default it is left out.
    if (ringField) {
        caption += ", " + translation(RingFieldText(*ringField));
    }
    return caption;
}

std::string ExportFileName(const ExperimentSettings& settings, std::string_view extension,
                           const Translation& translation)
{
    // RingWord, not RingText, so the ring shows as one word in the name.
    const std::string name = Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Zeitverlauf-%1-%2")),
                                    {translation(RingWord(settings.Ring)), DriveWord(settings, translation)});
    const std::string free = settings.RingFree ? translation(QT_TRANSLATE_NOOP("TimeCourse", "-frei")) : "";
    // The extension follows a dot added here, so "csv" gives "Zeitverlauf-Kupfer-aus.csv".
    return name + free + "." + std::string(extension);
}

} // namespace induktar

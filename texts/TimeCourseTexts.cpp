// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/TimeCourseTexts.h"

namespace induktar {

// With no default case, a compiler that warns about unhandled enumerators still checks this
// switch. Slotted, and any value not named, reaches the return after it.
std::string_view RingText(RingMaterial ring)
{
    switch (ring) {
    case RingMaterial::Aluminium:
        // QT_TRANSLATE_NOOP returns the German text unchanged and marks it for the translation
        // tools in the "TimeCourse" context, and callers translate it when they use it.
        return QT_TRANSLATE_NOOP("TimeCourse", "Aluminiumring");
    case RingMaterial::Copper:
        return QT_TRANSLATE_NOOP("TimeCourse", "Kupferring");
    case RingMaterial::ColdAluminium:
        return QT_TRANSLATE_NOOP("TimeCourse", "Aluminiumring in flüssigem Stickstoff");
    case RingMaterial::Superconducting:
        return QT_TRANSLATE_NOOP("TimeCourse", "supraleitender Ring");
    case RingMaterial::Slotted:
        break;
    }
    return QT_TRANSLATE_NOOP("TimeCourse", "geschlitzter Ring");
}

std::string_view ResponseText(RingResponse response)
{
    // Unmoved leaves the switch and gets the last text, which describes a ring that stays at rest
    // rather than a direction.
    switch (response) {
    case RingResponse::PushedAway:
        return QT_TRANSLATE_NOOP("TimeCourse", "abgestoßen");
    case RingResponse::PulledIn:
        return QT_TRANSLATE_NOOP("TimeCourse", "angezogen");
    case RingResponse::Unmoved:
        break;
    }
    return QT_TRANSLATE_NOOP("TimeCourse", "bleibt in Ruhe");
}

// Each note is a complete German sentence that the description appends on its own.
std::string_view NoteText(CourseNote note)
{
    switch (note) {
    case CourseNote::ForcePersists:
        return QT_TRANSLATE_NOOP("TimeCourse", "Der Strom im supraleitenden Ring klingt nicht ab: Solange der Magnet "
                                               "eingeschaltet bleibt, wird der Ring abgestoßen.");
    case CourseNote::FluxTrapped:
        return QT_TRANSLATE_NOOP("TimeCourse", "Der Ring wurde erst bei eingeschaltetem Magneten supraleitend: Der "
                                               "Fluss durch ihn bleibt beim Ausschalten erhalten.");
    case CourseNote::AlternatingFromTheStart:
        // Short: it shares its place with the energies.
        return QT_TRANSLATE_NOOP("TimeCourse", "Netzsinus von Anfang an; Ein-, Ausschalten und dB/dt gelten nur "
                                               "für die Standbilder.");
    case CourseNote::StaysHeld:
        return QT_TRANSLATE_NOOP("TimeCourse", "Der supraleitende Ring bleibt festgehalten: Seine Masse lässt das "
                                               "Modell offen.");
    case CourseNote::None:
        break;
    }
    // CourseNote::None and any value not named give an empty view, so the caller must check for
    // None before making a sentence from it.
    return {};
}

} // namespace induktar

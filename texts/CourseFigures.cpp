// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/CourseFigures.h"

#include "texts/CourseReadout.h"
#include "texts/CourseUnits.h"
#include "texts/NumberText.h"
#include "texts/TimeCourseTexts.h"
#include "texts/Translatable.h"

#include <cmath>

namespace induktar {

namespace {

// R in mΩ, L in µH, L/R in ms: the sizes of a ring in a school's experiment.
// A ring without resistance has R = 0 and an endless L/R; the cut one the reverse.
std::string InUnit(double value, double perSi, std::string_view unit, const Translation& translation)
{
    if (std::isinf(value)) {
        return "∞";
    }
    if (value == 0) {
        return "0 " + std::string(unit);
    }
    return RoundedText(perSi * value, ReadoutDigits, translation.Separator()) + " " + std::string(unit);
}

} // namespace

std::string ImpulseFigure(const TimeCourse& course, const Translation& translation)
{
    const DisplayUnit unit = UnitsOf(course).impulse;
    const std::string impulse = RoundedText(unit.perSi * course.impulse, ReadoutDigits, translation.Separator()) + " " +
                                std::string(unit.symbol);
    return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Kraftstoß J = %1: %2")),
                  {impulse, translation(ResponseText(course.response))});
}

std::string CircuitFigures(const TimeCourse& course, const Translation& translation)
{
    const RingCircuit& circuit = course.experiment.Circuit();
    return "R = " + InUnit(circuit.resistance, 1e3, "mΩ", translation) +
           "\nL = " + InUnit(circuit.inductance, 1e6, "µH", translation) +
           "\nL/R = " + InUnit(circuit.TimeConstant(), 1e3, "ms", translation);
}

std::string CourseNoteFigure(const TimeCourse& course, const Translation& translation)
{
    return course.note == CourseNote::None ? std::string() : translation(NoteText(course.note));
}

} // namespace induktar

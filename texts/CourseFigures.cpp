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

// A force in mN, as the graphs show it.
std::string Millinewtons(double force, const Translation& translation)
{
    return RoundedText(force * 1e3, ReadoutDigits, translation.Separator()) + " mN";
}

// Under alternating current the impulse grows with the course's length; what
// the ring feels is the mean force <F> = F_sc sin^2(phi), and the ring
// current's amplitude and lag behind the coil current (90 deg + phi) say why.
// All three are of the course's last period: for the free ring, whose
// distance changes as it swings, that is the period at its final place, and
// the text says so.
std::string AlternatingFigure(const AlternatingFigures& ac, bool ringMoves, const Translation& translation)
{
    const char separator = translation.Separator();
    const std::string_view response = ac.meanForce > 0   ? QT_TRANSLATE_NOOP("TimeCourse", "im Mittel abgestoßen")
                                      : ac.meanForce < 0 ? QT_TRANSLATE_NOOP("TimeCourse", "im Mittel angezogen")
                                                         : QT_TRANSLATE_NOOP("TimeCourse", "im Mittel keine Kraft");
    const std::string_view text =
        ringMoves ? QT_TRANSLATE_NOOP("TimeCourse", "⟨F⟩ = %1 in der letzten Periode: %2\nÎ = %3, %4° hinter i")
                  : QT_TRANSLATE_NOOP("TimeCourse", "⟨F⟩ = %1: %2\nÎ = %3, %4° hinter i");
    return Filled(translation(text),
                  {Millinewtons(ac.meanForce, translation), translation(response),
                   InUnit(ac.amplitude, 1, "A", translation), RoundedText(ac.lag, ReadoutDigits, separator)});
}

// The free ring's first swing outwards: how far, when and how fast at most.
std::string SwingFigure(const SwingFigures& swing, DisplayUnit unit, const Translation& translation)
{
    return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Ausschlag %1 (%2)\nhöchstens %3")),
                  {InUnit(swing.farthest, unit.perSi, unit.symbol, translation),
                   InUnit(swing.farthestTime, 1, "s", translation), InUnit(swing.topSpeed, 1e2, "cm/s", translation)});
}

} // namespace

std::string ImpulseFigure(const TimeCourse& course, const Translation& translation)
{
    if (course.alternating) {
        return AlternatingFigure(*course.alternating, course.swing.has_value(), translation);
    }
    const DisplayUnit unit = UnitsOf(course).impulse;
    const std::string impulse = RoundedText(unit.perSi * course.impulse, ReadoutDigits, translation.Separator()) + " " +
                                std::string(unit.symbol);
    return Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Kraftstoß J = %1: %2")),
                  {impulse, translation(ResponseText(course.response))});
}

// The held ring at direct current: one line each. Under alternating current
// or for the free ring two lines make room for phi, the Joule power and the
// swing beneath.
std::string CircuitFigures(const TimeCourse& course, const Translation& translation)
{
    const RingCircuit& circuit = course.experiment.Circuit();
    const std::string resistance = "R = " + InUnit(circuit.resistance, 1e3, "mΩ", translation);
    const std::string inductance = "L = " + InUnit(circuit.inductance, 1e6, "µH", translation);
    const std::string timeConstant = "L/R = " + InUnit(circuit.TimeConstant(), 1e3, "ms", translation);
    if (!course.alternating && !course.swing) {
        return resistance + "\n" + inductance + "\n" + timeConstant;
    }
    std::string figures = resistance + ", " + inductance + "\n" + timeConstant;
    if (course.alternating) {
        figures += ", φ = " + RoundedText(course.alternating->phase, ReadoutDigits, translation.Separator()) + "°";
    }
    if (course.swing) {
        return figures + "\n" + SwingFigure(*course.swing, UnitsOf(course).displacement, translation);
    }
    return figures + "\n" +
           Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Joulesche Leistung %1")),
                  {InUnit(course.alternating->joulePower, 1, "W", translation)});
}

std::string EnergyFigure(const TimeCourse& course, const Translation& translation)
{
    const CourseEnergies energies = EnergiesOf(course, translation);
    std::string text =
        Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "Energie vom Magneten %1:\nWärme %2, ½LI² %3")),
               {energies.supplied, energies.heat, energies.magnetic});
    if (course.swing) {
        text += "\n" + Filled(translation(QT_TRANSLATE_NOOP("TimeCourse", "½mv² höchstens %1")), {energies.kinetic});
    }
    return text;
}

CourseEnergies EnergiesOf(const TimeCourse& course, const Translation& translation)
{
    const DisplayUnit unit = UnitsOf(course).energy;
    const double largest = std::abs(course.energy.supplied);
    const auto text = [&](double energy) {
        const double shown = std::abs(energy) <= EnergyAccuracy * largest ? 0.0 : energy;
        return RoundedText(unit.perSi * shown, ReadoutDigits, translation.Separator()) + " " + std::string(unit.symbol);
    };
    return {text(course.energy.supplied), text(course.energy.heat), text(course.energy.magnetic),
            course.swing ? text(course.swing->topKinetic) : std::string()};
}

std::string CourseNoteFigure(const TimeCourse& course, const Translation& translation)
{
    return course.note == CourseNote::None ? std::string() : translation(NoteText(course.note));
}

} // namespace induktar

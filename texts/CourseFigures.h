// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"
#include "texts/Translation.h"

#include <string>

namespace induktar {

// The figures that sum up a time course beside its graphs, in words.

// The impulse and what it does to the ring: "Kraftstoß J = 0,360 mN·s: abgestoßen";
// under alternating current the mean force, the ring current's amplitude and
// its lag behind the coil current instead.
std::string ImpulseFigure(const TimeCourse& course, const Translation& translation);

// The ring as a circuit: R, L and L/R; under alternating current also phi
// and the Joule power, and for the free ring its swing.
std::string CircuitFigures(const TimeCourse& course, const Translation& translation);

// The energy balance at the course's end, in one unit, three significant
// figures: what the magnet gave the ring (the integral of -I G q' dt), the
// Joule heat and the energy in the ring current's field, L I^2 / 2; for the
// free ring also the largest kinetic energy of its swing, m v^2 / 2 at its top
// speed. "Energie vom Magneten 1,16 mJ:\nWärme 1,16 mJ, ½LI² 0 µJ"
std::string EnergyFigure(const TimeCourse& course, const Translation& translation);

// The same energies each as a number with its unit, for a sentence; the
// kinetic one empty for a held ring.
struct CourseEnergies {
    std::string supplied;
    std::string heat;
    std::string magnetic;
    std::string kinetic;
};
CourseEnergies EnergiesOf(const TimeCourse& course, const Translation& translation);

// The balance holds to within this fraction of the energy supplied (the
// integrator's accuracy): a term below it is shown as 0.
inline constexpr double EnergyAccuracy = 1e-6;

// What to say beside the figures of a superconducting ring; empty for the others.
std::string CourseNoteFigure(const TimeCourse& course, const Translation& translation);

} // namespace induktar

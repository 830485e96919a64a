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

// What to say beside the figures of a superconducting ring; empty for the others.
std::string CourseNoteFigure(const TimeCourse& course, const Translation& translation);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"

#include <string_view>

namespace induktar {

// A unit to show a quantity in: value shown = SI value * perSi.
struct DisplayUnit {
    double perSi;
    std::string_view symbol;
};

inline constexpr DisplayUnit Milliseconds{1e3, "ms"};
inline constexpr DisplayUnit Amperes{1, "A"};

// The units in which the graphs and their description show one course, chosen
// by its largest values so that they read as numbers of a few digits: flux in
// µWb, mWb or Wb, force in mN or N, the impulse in mN·s or N·s, the free
// ring's displacement in mm within a centimetre and in cm beyond, and the
// energies in µJ, mJ or J by the energy the magnet gave the ring.
struct CourseUnits {
    DisplayUnit flux;
    DisplayUnit force;
    DisplayUnit impulse;
    DisplayUnit displacement;
    DisplayUnit energy;
};

CourseUnits UnitsOf(const TimeCourse& course);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/CourseUnits.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

// Returns the largest magnitude of value(s) over the samples, or 0 without samples, which then
// picks each quantity's smallest unit.
template <class Value>
double Largest(const TimeCourse& course, Value value)
{
    double largest = 0;
    for (const TimeSample& s : course.samples) {
        largest = std::max(largest, std::abs(value(s)));
    }
    return largest;
}

DisplayUnit FluxUnit(double largest)
{
    // 4e-4 Wb shows as 400 µWb, 0.02 Wb as 20 mWb, and 3 Wb as 3 Wb.
    if (largest < 1e-3) {
        return {1e6, "µWb"};
    }
    return largest < 1 ? DisplayUnit{1e3, "mWb"} : DisplayUnit{1, "Wb"};
}

DisplayUnit EnergyUnit(double largest)
{
    if (largest < 1e-3) {
        return {1e6, "µJ"};
    }
    return largest < 1 ? DisplayUnit{1e3, "mJ"} : DisplayUnit{1, "J"};
}

} // namespace

CourseUnits UnitsOf(const TimeCourse& course)
{
    const double flux =
        Largest(course, [](const TimeSample& s) { return std::max(std::abs(s.magnetFlux), std::abs(s.ringFlux)); });
    const double force = Largest(course, [](const TimeSample& s) { return s.force; });
    // Largest takes the magnitude, so a swing towards the magnet counts by its size.
    const double displacement = Largest(course, [](const TimeSample& s) { return s.position; });
    // The impulse and the energy are judged from the course's totals, not from the samples. A
    // displacement of 0.004 m shows as 4 mm and one of 0.03 m as 3 cm; a force of exactly 1 N
    // already switches to N.
    return {FluxUnit(flux), force < 1 ? DisplayUnit{1e3, "mN"} : DisplayUnit{1, "N"},
            std::abs(course.impulse) < 1 ? DisplayUnit{1e3, "mN·s"} : DisplayUnit{1, "N·s"},
            displacement < 0.01 ? DisplayUnit{1e3, "mm"} : DisplayUnit{1e2, "cm"},
            EnergyUnit(std::abs(course.energy.supplied))};
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"

namespace induktar {

// Which part of the event the graphs, the time slider and playing cover:
// "Anfang", where the lesson happens, or "ganzer Verlauf", the ten time
// constants of the coil.
enum class CourseRange { Beginning, Whole };

// The length of the part shown, in s, from the switching on. The beginning
// ends where the ring current has risen, peaked and come within a tenth of its
// peak of its final value (fallen to a tenth, or for the superconducting ring
// settled; for the slotted ring, which has none, the coil current within a
// tenth of its own), rounded up to a round step of the time axis: for
// aluminium at "groß" the current is within a tenth after 25.6 ms, and the
// graphs show 0 … 30 ms.
// Under alternating current and for the ring set free, the whole course.
double ShownDuration(const TimeCourse& course, CourseRange range);

// The same from the experiment alone: with no course to sample where the
// whole course is shown, else from the held ring's course in closed form.
double ShownDuration(const InductionExperiment& experiment, CourseRange range);

} // namespace induktar

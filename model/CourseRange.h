// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"

namespace induktar {

// Which part of the event the graphs, the time slider and playing cover:
// "Anfang", where the lesson happens, or "ganzer Verlauf", the course's whole
// length (ten time constants of the coil, ten periods, or the free ring's 2 s).
enum class CourseRange { Beginning, Whole };

// Under alternating current the beginning shows at least this many periods:
// enough to see the ring current lag behind the coil current period after
// period.
inline constexpr int LeastPeriodsAtTheBeginning = 3;
// ... and more until the start transient, which decays with e^(-t R/L), has
// fallen to e^-3, a twentieth.
inline constexpr double TransientTimeConstants = 3;

// The length of the part shown, in s, from the switching on.
// Direct current, the ring held: the beginning ends where the ring current
// has risen, peaked and come within a tenth of its peak of its final value
// (fallen to a tenth, or for the superconducting ring settled; for the
// slotted ring, which has none, the coil current within a tenth of its own),
// rounded up to a round step of the time axis: for aluminium at "groß" the
// current is within a tenth after 25.6 ms, and the graphs show 0 … 30 ms.
// Direct current, the ring free: the same part, where the current flows (the
// ring moves less than half a millimetre meanwhile, so its current is the
// held ring's).
// Alternating current: whole periods, at least three and as many as the
// start transient needs (3 L/R), within the whole course.
double ShownDuration(const TimeCourse& course, CourseRange range);

// The same from the experiment alone: with no course to sample where the
// whole course or alternating current is shown, else from the held ring's
// course in closed form.
double ShownDuration(const InductionExperiment& experiment, CourseRange range);

// The part a teacher wants first: the swing of a ring that moves, which
// takes the whole 2 s; else the beginning.
CourseRange DefaultRange(const ExperimentSettings& settings);

} // namespace induktar

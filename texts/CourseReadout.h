// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"

namespace induktar {

// The significant figures every readout of the time course shows: on the
// graphs, beside them and in the description for screen readers.
inline constexpr int ReadoutDigits = 3;

// A value computed in double precision carries rounding errors of about
// 1e-16 of the values it was computed from; the superconducting ring's total
// flux Phi = Phi_m + L I, for one, comes out as 3e-16 of Phi_m instead of 0.
// Anything below this fraction of the largest value of its graph is such a
// leftover, not physics: the smallest real value of a course, the force at
// the end of switching off, is e^-20 = 2e-9 of its largest.
inline constexpr double NumericalAccuracy = 1e-12;

// The values at an instant as they are read out: each quantity that is zero
// within the numerical accuracy, relative to the largest value of its graph
// over the course (the two fluxes share one graph), is exactly zero.
TimeSample ReadoutAt(const TimeCourse& course, double time);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CourseRange.h"
#include "model/InductionExperiment.h"

namespace induktar {

// The instants the companion's slider can stand at: the part of the course
// shown in equal steps, 0 .. TimeSteps.
inline constexpr int TimeSteps = 1000;

// The time of a step since the switching, in seconds, when the slider covers
// `shown` seconds: t = shown * step / 1000. Every face takes an instant's time
// from here, so that a step is one picture.
double TimeOfStep(double shown, int step);

// The same for the part `range` of the experiment's course (ShownDuration).
double TimeOfStep(const InductionExperiment& experiment, CourseRange range, int step);

// The step whose time is nearest to `time` (seconds since the switching), the
// inverse of TimeOfStep: step = round(1000 t / shown).
int NearestStep(const InductionExperiment& experiment, CourseRange range, double time);

} // namespace induktar

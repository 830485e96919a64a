// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/InductionExperiment.h"

namespace induktar {

// The instants the companion's slider can stand at: the course's ten time
// constants in equal steps, 0 .. TimeSteps.
inline constexpr int TimeSteps = 1000;

// The time of a step since the switching, in seconds: t = 10 tau * step / 1000.
// Every face takes an instant's time from here, so that a step is one picture.
double TimeOfStep(const InductionExperiment& experiment, int step);

// The step whose time is nearest to `time` (seconds since the switching), the
// inverse of TimeOfStep: step = round(1000 t / 10 tau).
int NearestStep(const InductionExperiment& experiment, double time);

} // namespace induktar

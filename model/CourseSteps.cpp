// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CourseSteps.h"

#include <cmath>

namespace induktar {

double TimeOfStep(const InductionExperiment& experiment, int step)
{
    return experiment.Duration() * step / TimeSteps;
}

int NearestStep(const InductionExperiment& experiment, double time)
{
    return static_cast<int>(std::lround(time / experiment.Duration() * TimeSteps));
}

} // namespace induktar

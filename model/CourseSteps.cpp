// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CourseSteps.h"

#include <cmath>

namespace induktar {

double TimeOfStep(double shown, int step)
{
    // Steps split the shown part evenly: step 0 is t = 0, step TimeSteps its end.
    return shown * step / TimeSteps;
}

double TimeOfStep(const InductionExperiment& experiment, CourseRange range, int step)
{
    return TimeOfStep(ShownDuration(experiment, range), step);
}

int NearestStep(const InductionExperiment& experiment, CourseRange range, double time)
{
    // Inverse of TimeOfStep, rounded; times beyond the shown part give steps beyond TimeSteps.
    return static_cast<int>(std::lround(time / ShownDuration(experiment, range) * TimeSteps));
}

} // namespace induktar

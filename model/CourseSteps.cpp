// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CourseSteps.h"

namespace induktar {

double TimeOfStep(const InductionExperiment& experiment, int step)
{
    return experiment.Duration() * step / TimeSteps;
}

} // namespace induktar

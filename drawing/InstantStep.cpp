// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/InstantStep.h"

namespace induktar {

Instant InstantOf(const SceneSettings& settings, const InstantStep& instant)
{
    // The experiment of the settings with this instant's ring, drive, frequency and suspension
    // gives the time of the slider's step through TimeOfStep. Every other field is copied across.
    const InductionExperiment experiment(
        ExperimentFrom(settings, instant.ring, instant.drive, instant.frequency, instant.ringFree));
    return {instant.ring,     TimeOfStep(experiment, instant.range, instant.step),
            instant.drive,    instant.frequency,
            instant.ringFree, instant.ringField};
}

RunSetup SetupOf(const SceneSettings& settings, const std::optional<InstantStep>& instant)
{
    // With no step this gives the still picture's setup. With one, the step is first turned into
    // its time, then drawn as that instant.
    return SetupOf(settings, instant ? std::optional<Instant>(InstantOf(settings, *instant)) : std::nullopt);
}

} // namespace induktar

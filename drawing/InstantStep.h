// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/InstantPicture.h"
#include "model/CourseSteps.h"

#include <optional>

namespace induktar {

// An instant as the companion picks it: its ring, drive and suspension, the
// part of the course its slider covers, the slider's step, and how strong
// the ring's field is drawn. Its time
// follows from the settings' experiment (TimeOfStep), in the same arithmetic
// wherever the picture is drawn, so that the window, the page and the
// renderer draw one picture for one step.
struct InstantStep {
    RingMaterial ring = DefaultRingMaterial;
    int step = 0;
    CoilDrive drive = CoilDrive::Direct;
    int frequency = DefaultDriveFrequency; // Hz
    bool ringFree = false;
    CourseRange range = CourseRange::Beginning;
    RingFieldStrength ringField = DefaultRingFieldStrength;
    bool operator==(const InstantStep&) const = default;
};

// The instant of the experiment of these settings at that step.
Instant InstantOf(const SceneSettings& settings, const InstantStep& instant);

// The run of a picture: the still picture of the settings, or, with a step,
// the experiment of the settings at that step.
RunSetup SetupOf(const SceneSettings& settings, const std::optional<InstantStep>& instant);

} // namespace induktar

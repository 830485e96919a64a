// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/InstantStep.h"
#include "model/SceneSettings.h"

namespace induktar::web {

// A run's settings as one integer, to cross between the page, its worker and
// the module's two instances: bit 0 the ring's start set, 1 fields added, 2
// switching on, 3 reversed, 4 large dB/dt, 5 and 6 the colour scheme, 7 the
// black background, from bit 8 on the magnet's position.
int SettingsCode(const SceneSettings& settings);
SceneSettings SettingsOfCode(int code);

// The course of an instant as one integer beside its ring and step: bit 0 the
// ring hanging free, bit 1 the slider over the whole course, bit 2 the ring's
// field to scale, from bit 3 on the frequency of the alternating current, 0
// for direct current.
int CourseCode(const InstantStep& instant);
InstantStep InstantOfCodes(RingMaterial ring, int step, int course);

} // namespace induktar::web

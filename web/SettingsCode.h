// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/InstantPicture.h"
#include "model/SceneSettings.h"

namespace induktar::web {

// A run's settings as one integer, to cross between the page, its worker and
// the module's two instances: bit 0 the ring's start set, 1 fields added, 2
// switching on, 3 reversed, 4 large dB/dt, 5 and 6 the colour scheme, 7 the
// black background, from bit 8 on the magnet's position.
int SettingsCode(const SceneSettings& settings);
SceneSettings SettingsOfCode(int code);

// The course of an instant as one integer beside its ring and time: bit 0 the
// ring hanging free, from bit 1 on the frequency of the alternating current,
// 0 for direct current.
int CourseCode(const Instant& instant);
Instant InstantOfCodes(RingMaterial ring, double time, int course);

} // namespace induktar::web

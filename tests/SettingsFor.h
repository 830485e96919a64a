// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

namespace induktar::test {

// The selections of one test case, the rest at their start values.
inline SceneSettings SettingsFor(StartPoints start, bool add, bool switchOn, int position,
                                 ColorScheme colour = ColorScheme::GreyLevels, bool black = false,
                                 bool largeDbDt = true)
{
    SceneSettings s;
    s.StartSet = start;
    s.AddFields = add;
    s.SwitchOn = switchOn;
    s.MagnetPosition = position;
    s.ColorMode = colour;
    s.BlackBackground = black;
    s.LargeDbDt = largeDbDt;
    return s;
}

} // namespace induktar::test

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

namespace induktar {

// The window's selection controls as they stand: the check marks that decide
// a run, by the controls' names, and the slider. The desktop window and the
// page read their controls into this and let the core say what they select.
struct ControlStates {
    bool RadioButton8 = false; // "Ring" (else "Elektromagnet")
    bool CheckBox1 = false;    // "Felder addieren"
    bool RadioButton1 = true;  // "einschalten" (else "ausschalten")
    bool CheckBox2 = false;    // " umpolen"
    bool RadioButton6 = true;  // "groß" (else "klein")
    bool RadioButton4 = false; // "einfarbig"
    bool RadioButton9 = false; // "zweifarbig" (neither: "Graustufen")
    bool CheckBox3 = false;    // "schwarzer Hintergrund"
    int ScrollBar1 = DefaultMagnetPosition;
};

constexpr SceneSettings SettingsFromControls(const ControlStates& controls)
{
    SceneSettings settings;
    settings.StartSet = controls.RadioButton8 ? StartPoints::Ring : StartPoints::Electromagnet;
    settings.AddFields = controls.CheckBox1;
    settings.SwitchOn = controls.RadioButton1;
    settings.Reversed = controls.CheckBox2;
    settings.LargeDbDt = controls.RadioButton6;
    if (controls.RadioButton4) {
        settings.ColorMode = ColorScheme::Single;
    } else if (controls.RadioButton9) {
        settings.ColorMode = ColorScheme::TwoColors;
    } else {
        settings.ColorMode = ColorScheme::GreyLevels;
    }
    settings.BlackBackground = controls.CheckBox3;
    settings.MagnetPosition = controls.ScrollBar1;
    return settings;
}

} // namespace induktar

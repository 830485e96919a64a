// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

inline constexpr int MinMagnetPosition = 0;
inline constexpr int MaxMagnetPosition = 100;
inline constexpr int DefaultMagnetPosition = 40;

enum class StartPoints { Electromagnet, Ring };
// "einfarbig", "Graustufen", "zweifarbig"
enum class ColorScheme { Single, GreyLevels, TwoColors };

// The selections of the window's controls that the model reads.
struct SceneSettings {
    StartPoints StartSet = StartPoints::Electromagnet;
    bool AddFields = false;
    bool SwitchOn = true;
    bool Reversed = false;
    bool LargeDbDt = true;
    ColorScheme ColorMode = ColorScheme::GreyLevels;
    bool BlackBackground = false;
    int MagnetPosition = DefaultMagnetPosition;

    bool operator==(const SceneSettings&) const = default;
};

} // namespace induktar

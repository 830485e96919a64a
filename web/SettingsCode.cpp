// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/SettingsCode.h"

#include <algorithm>

namespace induktar::web {

namespace {

// Each flag takes one bit of its own, below the colour's two bits at 5 and 6 and the black
// background's bit 7; the magnet's position fills every bit from 8 up, so SettingsCode and
// SettingsOfCode must agree on these constants.
constexpr int Ring = 1 << 0;
constexpr int Added = 1 << 1;
constexpr int SwitchOn = 1 << 2;
constexpr int Reversed = 1 << 3;
constexpr int Large = 1 << 4;
constexpr int ColourShift = 5;
constexpr int ColourMask = 3 << ColourShift;
constexpr int Black = 1 << 7;
constexpr int PositionShift = 8;

int Flag(bool on, int bit)
{
    return on ? bit : 0;
}

} // namespace

int SettingsCode(const SceneSettings& s)
{
    // For the ring start set, colour scheme 2 and magnet position 3 with every flag off: 1 | 2 <<
    // 5 | 3 << 8 = 1 + 64 + 768 = 833.
    return Flag(s.StartSet == StartPoints::Ring, Ring) | Flag(s.AddFields, Added) | Flag(s.SwitchOn, SwitchOn) |
           Flag(s.Reversed, Reversed) | Flag(s.LargeDbDt, Large) | (static_cast<int>(s.ColorMode) << ColourShift) |
           Flag(s.BlackBackground, Black) | (s.MagnetPosition << PositionShift);
}

SceneSettings SettingsOfCode(int code)
{
    SceneSettings s;
    s.StartSet = (code & Ring) != 0 ? StartPoints::Ring : StartPoints::Electromagnet;
    s.AddFields = (code & Added) != 0;
    s.SwitchOn = (code & SwitchOn) != 0;
    s.Reversed = (code & Reversed) != 0;
    s.LargeDbDt = (code & Large) != 0;
    // A colour field of 3 has no scheme of its own and reads as scheme 2.
    s.ColorMode = static_cast<ColorScheme>(std::min((code & ColourMask) >> ColourShift, 2));
    s.BlackBackground = (code & Black) != 0;
    // A position beyond the magnet's range is pulled to its nearest end.
    s.MagnetPosition = std::clamp(code >> PositionShift, MinMagnetPosition, MaxMagnetPosition);
    return s;
}

int CourseCode(const InstantStep& instant)
{
    const int frequency = instant.drive == CoilDrive::Alternating ? instant.frequency : 0;
    // A free ring over the whole course, field to scale, at frequency 50: 1 | 2 | 4 | 50 << 3 =
    // 407.
    return (instant.ringFree ? 1 : 0) | (instant.range == CourseRange::Whole ? 2 : 0) |
           (instant.ringField == RingFieldStrength::ToScale ? 4 : 0) | frequency << 3;
}

InstantStep InstantOfCodes(RingMaterial ring, int step, int course)
{
    // Direct current crosses as frequency 0, so reading it back gives DefaultDriveFrequency, not
    // the frequency the instant held.
    const int frequency = course >> 3;
    return {ring,
            step,
            frequency > 0 ? CoilDrive::Alternating : CoilDrive::Direct,
            frequency > 0 ? frequency : DefaultDriveFrequency,
            (course & 1) != 0,
            (course & 2) != 0 ? CourseRange::Whole : CourseRange::Beginning,
            (course & 4) != 0 ? RingFieldStrength::ToScale : RingFieldStrength::AsInStillPictures};
}

} // namespace induktar::web

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/FieldParameters.h"

#include "model/Rounding.h"

namespace induktar {

long double MagnetShiftFor(int magnetPosition)
{
    return 0.032L - magnetPosition / 1000.0L;
}

namespace {

// With the fields added, the induced current falls linearly from 0.03 at p = 0
// to 0.006 at p = 100 as the magnet moves away from the ring.
long double AddedRingCurrent(int magnetPosition)
{
    return 0.03L * (1.0L - magnetPosition / 125.0L);
}

} // namespace

FieldParameters DeriveFieldParameters(const SceneSettings& settings)
{
    const int p = settings.MagnetPosition;
    FieldParameters params;
    params.CurrentSign = settings.SwitchOn ? -1 : +1;
    params.DbDtFactor = settings.LargeDbDt ? 1.0 : 0.5;
    params.MagnetShift = MagnetShiftFor(p);

    if (settings.StartSet == StartPoints::Electromagnet) {
        params.LastStartIndex = 31;
        params.PassCount = 1;
        params.RingWeight = settings.AddFields ? 1 : 0;
        params.RingCurrentFactor = settings.AddFields ? AddedRingCurrent(p) : 1e-15L;
        params.PoleStrength = settings.AddFields ? 0.05L : 0.032L;
    } else {
        params.LastStartIndex = static_cast<int>(RoundHalfEven(20.0L - 0.12L * p));
        params.PassCount = 2;
        params.RingWeight = 1;
        params.RingCurrentFactor = settings.AddFields ? AddedRingCurrent(p) : 0.009L;
        params.PoleStrength = settings.AddFields ? 0.05L : 5e-17L;
    }
    return params;
}

} // namespace induktar

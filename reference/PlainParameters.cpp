// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "reference/PlainParameters.h"

#include "reference/PlainRounding.h"

namespace plain {

PlainParameters DerivePlainParameters(const induktar::SceneSettings& settings)
{
    const int p = settings.MagnetPosition;
    const bool ringSet = settings.StartSet == induktar::StartPoints::Ring;

    PlainParameters params;
    params.magnetPosition = p;
    // D moves with the magnet position. Position 0 gives 0.032, position 32 gives 0, and position
    // 100 gives -0.068.
    params.D = 0.032L - p / 1000.0L;
    params.F = settings.LargeDbDt ? 1.0 : 0.5;
    params.currentSign = settings.SwitchOn ? -1 : +1;
    // The ring set's last start index falls as the position grows; for example, position 50 gives
    // 20 - 6 = 14, so 15 lines. The electromagnet set always has 31.
    params.N = ringSet ? RoundToInt(20 - 0.12L * p) : 31;
    params.passes = ringSet ? 2 : 1;
    params.w = (ringSet || settings.AddFields) ? 1 : 0;

    // When fields are added, the ring weakens as the position grows, from K = 0.03 at position 0
    // to 0.006 at 100. Otherwise one part is kept near zero so the other alone shapes the lines.
    if (settings.AddFields) {
        params.K = 0.03L * (1 - p / 125.0L);
        params.Q = 0.05L;
    } else if (ringSet) {
        params.K = 0.009L;
        params.Q = 5e-17L;
    } else {
        params.K = 1e-15L;
        params.Q = 0.032L;
    }
    return params;
}

} // namespace plain

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CurrentMarkers.h"

namespace induktar {

MarkerPair MarkersFor(const SceneSettings& settings)
{
    if (!settings.AddFields) {
        // Without added fields the switching and polarity buttons are out of
        // sight and do not count; the ring's own lines are those of switching on.
        return settings.StartSet == StartPoints::Ring ? MarkerPair::CrossOnTop : MarkerPair::None;
    }
    // Switching on with the normal polarity gives CurrentSign -1: the electrons
    // flow into the drawing plane at the top cap. Reversing the polarity and
    // switching off each turn the induced current round.
    return settings.SwitchOn != settings.Reversed ? MarkerPair::CrossOnTop : MarkerPair::DotOnTop;
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CurrentMarkers.h"

namespace induktar {

namespace {

MarkerPair ElectronFlowMarkers(const SceneSettings& settings)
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

} // namespace

MarkerPair MarkersFor(const SceneSettings& settings, CurrentConvention convention)
{
    const MarkerPair electrons = ElectronFlowMarkers(settings);
    return convention == CurrentConvention::Conventional ? InOtherConvention(electrons) : electrons;
}

MarkerPair InOtherConvention(MarkerPair markers)
{
    switch (markers) {
    case MarkerPair::CrossOnTop:
        return MarkerPair::DotOnTop;
    case MarkerPair::DotOnTop:
        return MarkerPair::CrossOnTop;
    case MarkerPair::None:
        break;
    }
    return MarkerPair::None;
}

} // namespace induktar

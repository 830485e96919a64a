// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

namespace induktar {

// The markers on the ring's two cross-sections show which way the induced
// current flows: a dot towards the viewer, a cross away from him. At most one
// pair shows at a time.
enum class MarkerPair {
    None,
    CrossOnTop, // cross on the top cap, dot on the bottom cap
    DotOnTop,   // dot on the top cap, cross on the bottom cap
};

// Schools teach both directions: the way the electrons flow, and the
// conventional ("technische") direction of the current, which is the opposite.
enum class CurrentConvention { ElectronFlow, Conventional };

// The pair "Zeichnen" shows for these selections, in the given convention.
MarkerPair MarkersFor(const SceneSettings& settings, CurrentConvention convention = CurrentConvention::ElectronFlow);

// The pair that shows the same current in the other convention: each marker
// becomes the other symbol.
MarkerPair InOtherConvention(MarkerPair markers);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

namespace induktar {

// The markers on the ring's two cross-sections show which way the electrons of
// the induced current flow: a dot towards the viewer, a cross away from him.
// At most one pair shows at a time.
enum class MarkerPair {
    None,
    CrossOnTop, // cross on the top cap, dot on the bottom cap
    DotOnTop,   // dot on the top cap, cross on the bottom cap
};

// The pair "Zeichnen" shows for these selections.
MarkerPair MarkersFor(const SceneSettings& settings);

} // namespace induktar

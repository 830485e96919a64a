// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/FormController.h"
#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"
#include "picture/SceneShapes.h"

#include <string_view>

namespace induktar {

// The scene beneath the lines, the one description every picture of the
// drawing area is drawn from (the window's snapshot, its SVG, PDF and print,
// the renderer, the page's SVG): the settings' background, magnet and
// polarity, the markers, the slotted ring's cut, and the electromagnet's
// caption in `language`.
Shapes SceneOf(const SceneSettings& settings, MarkerPair markers, bool slottedRing, std::string_view language);

// The scene the window shows now, from the controller's state alone.
Shapes ShownScene(const FormController& form);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/Effect.h"

#include <string>
#include <vector>

namespace induktar::web {

// The effects the window's behaviour asks for, as a JSON array for the page:
// each an object with its "kind" ("show", "setText", "moveTo", "clearArea",
// "startRun", "cancelRun", "abandonRun", "drawPicture", "giveUpPicture",
// "showPicture", "startTimer", "stopTimer", "takeSnapshot", "drawFrame",
// "copyToClipboard", "closeWindow", "describe", "conventionChosen") and its
// fields by their C++ names; settings cross as SettingsCode.
std::string EffectsJson(const std::vector<Effect>& effects);

} // namespace induktar::web

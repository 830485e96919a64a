// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/Command.h"
#include "behaviour/ControlState.h"

#include <string>
#include <vector>

namespace induktar::web {

// What the page is to do after an event, as one JSON object:
// {"commands": [...], "controls": [...]}. Each command is an object with its
// "kind" (one of CommandKinds()) and its fields by their C++ names; settings
// cross as SettingsCode. Each control changed is an object with its
// "control" (the designer name) and its whole state: "visible", "checked",
// "value", "left", "description", and "text" when the behaviour chose its words.
std::string UpdateJson(const std::vector<Command>& commands, const ControlStates& controls,
                       const std::vector<ControlId>& changed);

// The names the page knows the core's values by, each list in the order of
// the values: {"commandKinds", "conventions", "runStates", "liveStates"}.
std::string NamesJson();

} // namespace induktar::web

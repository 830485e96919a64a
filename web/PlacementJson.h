// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowPlacement.h"

#include <string>
#include <string_view>

namespace induktar::web {

// Where the page draws its windows in a viewport, by PlaceInViewport:
// {"scale":s,"main":[left,top],"companion":[left,top]}, the places in the
// viewport's pixels, the scale to them from the windows' pixels.
std::string PlacementJson(const WindowPlacement& placed);

// The page's word for a turn: "upright", "sideways", or "" for none.
std::string_view TurnWord(Turn turn);

} // namespace induktar::web

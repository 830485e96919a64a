// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/PlacementJson.h"

#include <cstdio>

namespace induktar::web {
namespace {

std::string Place(const Area& area)
{
    return "[" + std::to_string(area.left) + "," + std::to_string(area.top) + "]";
}

} // namespace

std::string PlacementJson(const WindowPlacement& placed)
{
    // Every digit of the scale: the page scales its windows by exactly the core's figure.
    constexpr int Room = 32;
    char scale[Room];
    std::snprintf(scale, sizeof scale, "%.17g", placed.scale);
    return std::string("{\"scale\":") + scale + ",\"main\":" + Place(placed.main) +
           ",\"companion\":" + Place(placed.companion) + "}";
}

std::string_view TurnWord(Turn turn)
{
    switch (turn) {
    case Turn::Upright:
        return "upright";
    case Turn::Sideways:
        return "sideways";
    case Turn::None:
        break;
    }
    return "";
}

} // namespace induktar::web

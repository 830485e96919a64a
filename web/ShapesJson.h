// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"

#include <string>

namespace induktar::web {

// Shapes as a JSON array for the page's painter (shapes.js): each an object
// with its "kind" ("box", "disc", "ring", "bar", "curve", "label") and its
// numbers, the colour as "#rrggbb"; a curve's points as x, y, x, y, ...
std::string ShapesJson(const Shapes& shapes);

} // namespace induktar::web

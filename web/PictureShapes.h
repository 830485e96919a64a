// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"

#include <string_view>

namespace induktar::web {

// The shapes a picture of the scene in assets/ is drawn from, by its file
// name, so that the page can draw it afresh at a screen's resolution; none for
// a picture that is not drawn from shapes (the info page).
Shapes PictureShapes(std::string_view picture);

} // namespace induktar::web

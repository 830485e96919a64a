// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/PictureShapes.h"

namespace induktar::web {

// The same shapes as tools/make-assets draws the pictures from.
Shapes PictureShapes(std::string_view picture)
{
    if (picture == "scene-white.png" || picture == "scene-black.png") {
        return Backdrop(picture == "scene-black.png");
    }
    if (picture == "marker-dot.png" || picture == "marker-cross.png") {
        return Marker(picture == "marker-dot.png" ? MarkerSymbol::Dot : MarkerSymbol::Cross, 0, 0);
    }
    return {};
}

} // namespace induktar::web

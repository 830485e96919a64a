// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/MarkerPictures.h"

#include "picture/SceneShapes.h"
#include "window/ScenePainting.h"

using induktar::MarkerSymbol;

namespace {

// At scale 1 the circles come out pixel by pixel as drawn by hand for 12
// pixels, since at this size any antialiased circle turns into a grey smudge.
QImage MarkerPicture(MarkerSymbol symbol, double scale)
{
    return ShapesPicture(induktar::MarkerWidth, induktar::MarkerHeight, induktar::Marker(symbol, 0, 0), scale);
}

} // namespace

QImage DotMarker(double scale)
{
    return MarkerPicture(MarkerSymbol::Dot, scale);
}

QImage CrossMarker(double scale)
{
    return MarkerPicture(MarkerSymbol::Cross, scale);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/ScenePictures.h"

#include "model/SceneGeometry.h"
#include "picture/SceneShapes.h"
#include "window/ScenePainting.h"

QImage SceneOnWhite(double scale)
{
    // Both backdrops have the drawing area's size and differ only in the flag handed to Backdrop:
    // false here, true in SceneOnBlack.
    return ShapesPicture(induktar::AreaWidth, induktar::AreaHeight, induktar::Backdrop(false), scale);
}

QImage SceneOnBlack(double scale)
{
    return ShapesPicture(induktar::AreaWidth, induktar::AreaHeight, induktar::Backdrop(true), scale);
}

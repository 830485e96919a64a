// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The pictures of the drawing area's scene drawn from their shapes, so that
// they stay sharp at any size.
#include "window/PictureWidget.h"
#include "window/Unit1.h"

void TForm1::SharpenScenePictures()
{
    Image1->SetShapes(induktar::Backdrop(false));
    Image6->SetShapes(induktar::Backdrop(true));
    for (PictureWidget* dot : {Image2, Image4}) {
        dot->SetShapes(induktar::Marker(induktar::MarkerSymbol::Dot, 0, 0));
    }
    for (PictureWidget* cross : {Image3, Image5}) {
        cross->SetShapes(induktar::Marker(induktar::MarkerSymbol::Cross, 0, 0));
    }
}

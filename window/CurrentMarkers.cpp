// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The dot and cross on the ring's cross-sections that show which way the
// electrons of the induced current flow: dot towards the viewer, cross away.
#include "window/PictureWidget.h"
#include "window/Unit1.h"

#include "model/CurrentMarkers.h"

void TForm1::ShowMarkers(bool topCross, bool topDot)
{
    Image5->setVisible(topCross);
    Image4->setVisible(topCross);
    Image2->setVisible(topDot);
    Image3->setVisible(topDot);
}

void TForm1::HideCurrentMarkers()
{
    ShowMarkers(false, false);
}

void TForm1::ShowTopCrossMarkers()
{
    ShowMarkers(true, false);
}

void TForm1::ShowTopDotMarkers()
{
    ShowMarkers(false, true);
}

void TForm1::UpdateCurrentMarkers()
{
    switch (induktar::MarkersFor(CurrentSettings())) {
    case induktar::MarkerPair::None:
        HideCurrentMarkers();
        break;
    case induktar::MarkerPair::CrossOnTop:
        ShowTopCrossMarkers();
        break;
    case induktar::MarkerPair::DotOnTop:
        ShowTopDotMarkers();
        break;
    }
}

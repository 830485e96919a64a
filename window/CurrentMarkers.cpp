// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The dot and cross on the ring's cross-sections that show which way the
// induced current flows: dot towards the viewer, cross away.
#include "window/PictureWidget.h"
#include "window/Unit1.h"

using induktar::MarkerPair;

void TForm1::ShowMarkers(bool topCross, bool topDot)
{
    Image5->setVisible(topCross);
    Image4->setVisible(topCross);
    Image2->setVisible(topDot);
    Image3->setVisible(topDot);
    UpdateDescription();
}

void TForm1::ShowMarkerPair(MarkerPair markers)
{
    ShowMarkers(markers == MarkerPair::CrossOnTop, markers == MarkerPair::DotOnTop);
}

MarkerPair TForm1::ShownMarkers() const
{
    if (!Image5->isHidden()) {
        return MarkerPair::CrossOnTop;
    }
    return !Image2->isHidden() ? MarkerPair::DotOnTop : MarkerPair::None;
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
    ShowMarkerPair(induktar::MarkersFor(CurrentSettings(), convention_));
}

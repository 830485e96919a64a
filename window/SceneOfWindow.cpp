// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing area's scene as shapes, read from the window as it stands, for
// the pictures that are drawn sharp at any size.
#include "window/PictureWidget.h"
#include "window/Unit1.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

induktar::SceneView TForm1::CurrentSceneView() const
{
    induktar::SceneView view;
    view.blackBackground = CheckBox3->isChecked();
    view.magnetPosition = ScrollBar1->value();
    view.reversed = CheckBox2->isChecked();
    view.markers = controller_.Markers();
    view.slottedRing = controller_.TimeCourse().SlotShown();
    return view;
}

induktar::SceneTexts TForm1::CurrentSceneTexts() const
{
    // The pole labels swap their words when the polarity is reversed.
    const bool reversed = CheckBox2->isChecked();
    return {(reversed ? Label2 : Label1)->text().toStdString(), (reversed ? Label1 : Label2)->text().toStdString(),
            Label3->text().toStdString()};
}

induktar::Shapes TForm1::CurrentScene() const
{
    return induktar::Scene(CurrentSceneView(), CurrentSceneTexts());
}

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

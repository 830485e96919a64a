// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What a screen reader learns of the drawing area: the picture in words,
// kept up to date with every run, clearing, move and marker change.
#include "window/DrawingArea.h"
#include "window/Unit1.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

void TForm1::NoteLinesDrawn(const induktar::SceneSettings& settings)
{
    const DrawnLines lines{settings.StartSet, settings.AddFields, settings.ColorMode};
    if (std::find(drawnLines_.begin(), drawnLines_.end(), lines) == drawnLines_.end()) {
        drawnLines_.push_back(lines);
    }
    UpdateDescription();
}

void TForm1::UpdateDescription()
{
    PictureContents contents;
    contents.lines = drawnLines_;
    contents.magnetPosition = ScrollBar1->value();
    contents.reversed = CheckBox2->isChecked();
    contents.switchOn = RadioButton1->isChecked();
    contents.blackBackground = CheckBox3->isChecked();
    contents.markers = ShownMarkers();
    contents.convention = convention_;
    PaintBox1->setAccessibleDescription(DescribePicture(contents));
}

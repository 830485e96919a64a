// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The dot and cross on the ring's cross-sections that show which way the
// electrons of the induced current flow: dot towards the viewer, cross away.
#include "window/PictureWidget.h"
#include "window/Unit1.h"

#include <QCheckBox>
#include <QRadioButton>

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
    if (!CheckBox1->isChecked()) {
        // Without added fields the switching and polarity buttons are out of
        // sight and do not count.
        if (RadioButton8->isChecked()) {
            ShowTopCrossMarkers();
        } else {
            HideCurrentMarkers();
        }
        return;
    }
    // Reversing the polarity and switching off each turn the induced current round.
    const bool crossOnTop = RadioButton1->isChecked() != CheckBox2->isChecked();
    if (crossOnTop) {
        ShowTopCrossMarkers();
    } else {
        ShowTopDotMarkers();
    }
}

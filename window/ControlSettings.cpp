// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Between the controls and the selections a drawing run reads.
#include "window/Unit1.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

using induktar::ColorScheme;
using induktar::SceneSettings;
using induktar::StartPoints;

// Checking one button of each pair or trio is enough: radio buttons in an exclusive group uncheck
// their partners, so the controls show the settings whatever they showed before.
void TForm1::ApplySettings(const SceneSettings& settings)
{
    (settings.StartSet == StartPoints::Ring ? RadioButton8 : RadioButton3)->setChecked(true);
    CheckBox1->setChecked(settings.AddFields);
    (settings.SwitchOn ? RadioButton1 : RadioButton2)->setChecked(true);
    CheckBox2->setChecked(settings.Reversed);
    (settings.LargeDbDt ? RadioButton6 : RadioButton7)->setChecked(true);
    // A colour mode outside these three cases checks none of the buttons and leaves them as they
    // were.
    switch (settings.ColorMode) {
    case ColorScheme::Single:
        RadioButton4->setChecked(true);
        break;
    case ColorScheme::GreyLevels:
        RadioButton5->setChecked(true);
        break;
    case ColorScheme::TwoColors:
        RadioButton9->setChecked(true);
        break;
    }
    CheckBox3->setChecked(settings.BlackBackground);
    // The scroll bar clamps a position outside its range to the nearer end.
    ScrollBar1->setValue(settings.MagnetPosition);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/FormProbe.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

using induktar::ColorScheme;
using induktar::SceneSettings;
using induktar::StartPoints;

bool FormProbe::LinesSettled() const
{
    // The probe reaches the form's private controller_ to ask whether the following lines have
    // come to rest.
    return form_.controller_.LinesAtRest();
}

// Each setting goes through setChecked or setValue on its control, so the control's own signals
// carry the change. For a two-way choice the chosen side's button is checked: StartSet Ring checks
// RadioButton8, any other start set checks RadioButton3.
void FormProbe::ApplySettings(const SceneSettings& settings)
{
    (settings.StartSet == StartPoints::Ring ? form_.RadioButton8 : form_.RadioButton3)->setChecked(true);
    form_.CheckBox1->setChecked(settings.AddFields);
    (settings.SwitchOn ? form_.RadioButton1 : form_.RadioButton2)->setChecked(true);
    form_.CheckBox2->setChecked(settings.Reversed);
    (settings.LargeDbDt ? form_.RadioButton6 : form_.RadioButton7)->setChecked(true);
    // The switch has no default, so a ColorMode outside the three listed leaves the colour buttons
    // untouched.
    switch (settings.ColorMode) {
    case ColorScheme::Single:
        form_.RadioButton4->setChecked(true);
        break;
    case ColorScheme::GreyLevels:
        form_.RadioButton5->setChecked(true);
        break;
    case ColorScheme::TwoColors:
        form_.RadioButton9->setChecked(true);
        break;
    }
    form_.CheckBox3->setChecked(settings.BlackBackground);
    // QAbstractSlider keeps the value within the scroll bar's range, so a MagnetPosition outside
    // it is clamped.
    form_.ScrollBar1->setValue(settings.MagnetPosition);
}

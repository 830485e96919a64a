// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The main window's controls, from the core's layout table, each bound to its
// member under its designer name.
#include "window/ControlBuilding.h"
#include "window/DrawingArea.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"
#include "window/Unit1.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

void TForm1::CreateControls()
{
    // Every control in the core's table is made as a child of this window, and kept in controls_
    // for BindControls to look up.
    controls_ = BuildControls(this, induktar::MainWindowTable());
    // Binding can only follow building, since each member refers to a widget that BuildControls
    // has made.
    BindControls();
}

// Each member name matches its ControlId, so a control added to the table is reached through a
// member only once a line here binds it.
void TForm1::BindControls()
{
    using induktar::ControlId;
    Bind(controls_, Image6, ControlId::Image6);
    Bind(controls_, Image1, ControlId::Image1);
    Bind(controls_, Shape1, ControlId::Shape1);
    Bind(controls_, Label1, ControlId::Label1);
    Bind(controls_, Label2, ControlId::Label2);
    Bind(controls_, Label3, ControlId::Label3);
    Bind(controls_, Shape3, ControlId::Shape3);
    Bind(controls_, Shape2, ControlId::Shape2);
    Bind(controls_, Image2, ControlId::Image2);
    Bind(controls_, Image3, ControlId::Image3);
    Bind(controls_, Image4, ControlId::Image4);
    Bind(controls_, Image5, ControlId::Image5);
    // PaintBox1 is the drawing area; UpdateDescription sets its accessible description.
    Bind(controls_, PaintBox1, ControlId::PaintBox1);
    Bind(controls_, Panel4, ControlId::Panel4);
    Bind(controls_, Label4, ControlId::Label4);
    // RadioButton8 stands for the Ring start points and RadioButton3 for the other start set, as
    // ApplySettings sets them.
    Bind(controls_, RadioButton3, ControlId::RadioButton3);
    Bind(controls_, RadioButton8, ControlId::RadioButton8);
    Bind(controls_, Panel6, ControlId::Panel6);
    // CheckBox1 carries AddFields.
    Bind(controls_, CheckBox1, ControlId::CheckBox1);
    Bind(controls_, Panel5, ControlId::Panel5);
    Bind(controls_, Label8, ControlId::Label8);
    Bind(controls_, Button2, ControlId::Button2);
    Bind(controls_, Button6, ControlId::Button6);
    // ScrollBar1's value is the magnet position, read by UpdateDescription and set by
    // ApplySettings.
    Bind(controls_, ScrollBar1, ControlId::ScrollBar1);
    Bind(controls_, Button8, ControlId::Button8);
    Bind(controls_, Panel8, ControlId::Panel8);
    Bind(controls_, Panel7, ControlId::Panel7);
    Bind(controls_, Label7, ControlId::Label7);
    // RadioButton1 means the switch is on and RadioButton2 that it is off; CheckBox2 carries
    // Reversed.
    Bind(controls_, RadioButton1, ControlId::RadioButton1);
    Bind(controls_, RadioButton2, ControlId::RadioButton2);
    Bind(controls_, CheckBox2, ControlId::CheckBox2);
    Bind(controls_, Panel3, ControlId::Panel3);
    Bind(controls_, Label6, ControlId::Label6);
    // RadioButton6 is the large dB/dt and RadioButton7 the other choice.
    Bind(controls_, RadioButton6, ControlId::RadioButton6);
    Bind(controls_, RadioButton7, ControlId::RadioButton7);
    Bind(controls_, Panel2, ControlId::Panel2);
    Bind(controls_, Label5, ControlId::Label5);
    Bind(controls_, Button1, ControlId::Button1);
    Bind(controls_, Button3, ControlId::Button3);
    Bind(controls_, Button4, ControlId::Button4);
    // RadioButton4, RadioButton5 and RadioButton9 pick the Single, GreyLevels and TwoColors colour
    // schemes.
    Bind(controls_, RadioButton4, ControlId::RadioButton4);
    Bind(controls_, RadioButton5, ControlId::RadioButton5);
    Bind(controls_, RadioButton9, ControlId::RadioButton9);
    // CheckBox3 carries the black background.
    Bind(controls_, CheckBox3, ControlId::CheckBox3);
    Bind(controls_, CheckBox4, ControlId::CheckBox4);
    Bind(controls_, Button7, ControlId::Button7);
    Bind(controls_, Panel9, ControlId::Panel9);
    Bind(controls_, Image7, ControlId::Image7);
    Bind(controls_, Button5, ControlId::Button5);
}

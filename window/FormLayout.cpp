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
    BuildControls(this, induktar::MainWindowTable());
    BindControls();
}

void TForm1::BindControls()
{
    Bind(this, Image6, "Image6");
    Bind(this, Image1, "Image1");
    Bind(this, Shape1, "Shape1");
    Bind(this, Label1, "Label1");
    Bind(this, Label2, "Label2");
    Bind(this, Label3, "Label3");
    Bind(this, Shape3, "Shape3");
    Bind(this, Shape2, "Shape2");
    Bind(this, Image2, "Image2");
    Bind(this, Image3, "Image3");
    Bind(this, Image4, "Image4");
    Bind(this, Image5, "Image5");
    Bind(this, PaintBox1, "PaintBox1");
    Bind(this, Panel4, "Panel4");
    Bind(this, Label4, "Label4");
    Bind(this, RadioButton3, "RadioButton3");
    Bind(this, RadioButton8, "RadioButton8");
    Bind(this, Panel6, "Panel6");
    Bind(this, CheckBox1, "CheckBox1");
    Bind(this, Panel5, "Panel5");
    Bind(this, Label8, "Label8");
    Bind(this, Button2, "Button2");
    Bind(this, Button6, "Button6");
    Bind(this, ScrollBar1, "ScrollBar1");
    Bind(this, Button8, "Button8");
    Bind(this, Panel8, "Panel8");
    Bind(this, Panel7, "Panel7");
    Bind(this, Label7, "Label7");
    Bind(this, RadioButton1, "RadioButton1");
    Bind(this, RadioButton2, "RadioButton2");
    Bind(this, CheckBox2, "CheckBox2");
    Bind(this, Panel3, "Panel3");
    Bind(this, Label6, "Label6");
    Bind(this, RadioButton6, "RadioButton6");
    Bind(this, RadioButton7, "RadioButton7");
    Bind(this, Panel2, "Panel2");
    Bind(this, Label5, "Label5");
    Bind(this, Button1, "Button1");
    Bind(this, Button3, "Button3");
    Bind(this, Button4, "Button4");
    Bind(this, RadioButton4, "RadioButton4");
    Bind(this, RadioButton5, "RadioButton5");
    Bind(this, RadioButton9, "RadioButton9");
    Bind(this, CheckBox3, "CheckBox3");
    Bind(this, CheckBox4, "CheckBox4");
    Bind(this, Button7, "Button7");
    Bind(this, Panel9, "Panel9");
    Bind(this, Image7, "Image7");
    Bind(this, Button5, "Button5");
}

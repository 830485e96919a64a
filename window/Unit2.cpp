// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit2.h"

#include "window/ContentScaling.h"
#include "window/ControlBuilding.h"
#include "window/GraphsWidget.h"
#include "window/WindowLook.h"

#include "translations/Translations.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <limits>

// A window of its own, owned by the main window so that it goes with it: a
// tool window, which the window manager keeps above its main window, so a
// click there never hides it.
TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QString::fromUtf8(induktar::CompanionName.data(), induktar::CompanionName.size()));
    setWindowTitle(TranslatedText(induktar::CompanionContext, induktar::CompanionCaption));
    resize(induktar::CompanionWidth, induktar::CompanionHeight);
    ApplyWindowLook(this);
    BuildControls(this, induktar::CompanionTable());
    // Larger too, when the window is enlarged for a class at the back.
    new ContentScaling(*this, {induktar::CompanionWidth, induktar::CompanionHeight},
                       std::numeric_limits<double>::infinity());
    Bind(this, PaintBox2, "PaintBox2");
    Bind(this, Panel10, "Panel10");
    Bind(this, Label9, "Label9");
    Bind(this, RadioButton10, "RadioButton10");
    Bind(this, RadioButton11, "RadioButton11");
    Bind(this, RadioButton12, "RadioButton12");
    Bind(this, RadioButton13, "RadioButton13");
    Bind(this, RadioButton14, "RadioButton14");
    Bind(this, Label10, "Label10");
    Bind(this, Label11, "Label11");
    Bind(this, Label12, "Label12");
    Bind(this, Panel11, "Panel11");
    Bind(this, Button9, "Button9");
    Bind(this, Label13, "Label13");
    Bind(this, ScrollBar2, "ScrollBar2");
    PaintBox2->setAccessibleName(TranslatedText(induktar::CompanionContext, induktar::CompanionCaption));
}

void TForm2::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Closed();
}

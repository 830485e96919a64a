// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit2.h"

#include "window/ControlBuilding.h"
#include "window/GraphsWidget.h"
#include "window/WindowLook.h"

#include "translations/Translations.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

// A window of its own, owned by the main window so that it goes with it.
TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QString::fromUtf8(induktar::CompanionName.data(), induktar::CompanionName.size()));
    setWindowTitle(TranslatedText(induktar::CompanionContext, induktar::CompanionCaption));
    setFixedSize(induktar::CompanionWidth, induktar::CompanionHeight);
    ApplyWindowLook(this);
    BuildControls(this, induktar::CompanionTable());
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

// Escape closes the window, as it does on the page; a menu open over it takes
// the key first.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

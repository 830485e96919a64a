// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit2.h"

#include "translations/CoreText.h"
#include "window/ContentScaling.h"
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

#include <limits>

// A window of its own, owned by the main window so that it goes with it: a
// tool window, which the window manager keeps above its main window, so a
// click there never hides it.
TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(CoreText(induktar::CompanionName));
    setWindowTitle(TranslatedText(induktar::CompanionContext, induktar::CompanionCaption));
    resize(induktar::CompanionWidth, induktar::CompanionHeight);
    ApplyWindowLook(this);
    controls_ = BuildControls(this, induktar::CompanionTable());
    // Larger too, when the window is enlarged for a class at the back.
    new ContentScaling(*this, {induktar::CompanionWidth, induktar::CompanionHeight},
                       std::numeric_limits<double>::infinity());
    using induktar::ControlId;
    Bind(controls_, PaintBox2, ControlId::PaintBox2);
    Bind(controls_, Panel10, ControlId::Panel10);
    Bind(controls_, Label9, ControlId::Label9);
    Bind(controls_, RadioButton10, ControlId::RadioButton10);
    Bind(controls_, RadioButton11, ControlId::RadioButton11);
    Bind(controls_, RadioButton12, ControlId::RadioButton12);
    Bind(controls_, RadioButton13, ControlId::RadioButton13);
    Bind(controls_, RadioButton14, ControlId::RadioButton14);
    Bind(controls_, Label10, ControlId::Label10);
    Bind(controls_, Label11, ControlId::Label11);
    Bind(controls_, Label12, ControlId::Label12);
    Bind(controls_, Panel11, ControlId::Panel11);
    Bind(controls_, Button9, ControlId::Button9);
    Bind(controls_, Label13, ControlId::Label13);
    Bind(controls_, ScrollBar2, ControlId::ScrollBar2);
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

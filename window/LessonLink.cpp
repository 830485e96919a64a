// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/LessonLink.h"

#include "behaviour/SettingsGrammar.h"
#include "window/DrawingArea.h"
#include "window/Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

void AddLinkAction(TForm1& form)
{
    auto* link = new QAction(TForm1::tr("Link zu dieser Einstellung kopieren"), &form);
    link->setObjectName("CopyLinkAction");
    QObject::connect(link, &QAction::triggered, &form, [&form] {
        // The link is built from form.Lesson() each time the action fires, so it describes the
        // settings shown at that moment.
        QGuiApplication::clipboard()->setText(QString::fromStdString(induktar::LinkText(form.Lesson())));
    });
    // The drawing area shows its actions as its context menu.
    form.PaintBox1->addAction(link);
}

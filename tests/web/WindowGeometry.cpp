// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Prints where the desktop window puts each control, as JSON, so that the
// page's test can hold the page against the window itself: for every named
// control its rectangle in the window's client area, its caption and whether
// it shows at start; and the face of its buttons.
#include "window/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QApplication app(argc, argv);
    TForm1 form;
    const QRegularExpression controlName(
        "^(Image|Shape|Label|PaintBox|Panel|Button|RadioButton|CheckBox|ScrollBar)\\d+$");
    QJsonArray controls;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        // The main window's controls; the companion window is a window of its own.
        if (!controlName.match(control->objectName()).hasMatch() || control->window() != &form) {
            continue;
        }
        const QPoint origin = control->mapTo(&form, QPoint(0, 0));
        QString caption;
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            caption = label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            caption = button->text();
        }
        controls.append(QJsonObject{{"name", control->objectName()},
                                    {"rect", QJsonArray{origin.x(), origin.y(), control->width(), control->height()}},
                                    {"caption", caption},
                                    {"visible", control->isVisibleTo(&form)}});
    }
    const QString buttonFace = form.Button1->palette().color(QPalette::Button).name();
    const QByteArray json =
        QJsonDocument(QJsonObject{{"caption", form.windowTitle()}, {"controls", controls}, {"buttonFace", buttonFace}})
            .toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What a save dialog asks for and what it then does.
struct SaveRequest {
    QString title;
    QStringList filters; // the file types offered, the first chosen at first
    QString name;        // the name proposed
    QString failure;     // the message of a failed save, %1 the reason
    // Writes the file; false with the reason in `error` on failure.
    std::function<bool(const QString& path, QString* error)> write;
};

// The save dialog of the pictures and the table. Opened rather than executed,
// so that a run and playing go on and nothing waits for the user. A bare name
// gets the suffix of the chosen type, also where a desktop's dialog hands one
// back; the file is written once the dialog has gone, so that a failure's
// message box does not open beneath it.
void OpenSaveDialog(QWidget* parent, SaveRequest request);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOutput.h"

#include "window/AtomicFile.h"

#include <QCoreApplication>

QString WriteOutput(const QByteArray& encoded, const QString& path)
{
    // EncodePng returns an empty array when it fails, so empty input is reported as an encoding
    // failure and nothing is written.
    if (encoded.isEmpty()) {
        return QCoreApplication::translate("RenderOutput", "das Bild für „%1“ lässt sich nicht kodieren").arg(path);
    }
    // A failure carries the reason shown after the path.
    if (const auto failure = WriteFileAtomically(path, encoded)) {
        return QCoreApplication::translate("RenderOutput", "„%1“ lässt sich nicht schreiben: %2")
            .arg(path, failure->reason);
    }
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOutput.h"

#include "tools/PngEncoder.h"
#include "window/AtomicFile.h"

#include <QCoreApplication>

QString WritePng(const QImage& image, const QString& path)
{
    const QByteArray png = EncodePng(image);
    if (png.isEmpty()) {
        return QCoreApplication::translate("RenderOutput", "das Bild für „%1“ lässt sich nicht kodieren").arg(path);
    }
    if (const auto failure = WriteFileAtomically(path, png)) {
        return QCoreApplication::translate("RenderOutput", "„%1“ lässt sich nicht schreiben: %2")
            .arg(path, failure->reason);
    }
    return {};
}

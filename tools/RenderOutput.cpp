// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOutput.h"

#include "tools/PngEncoder.h"
#include "window/AtomicFile.h"

QString WritePng(const QImage& image, const QString& path)
{
    const QByteArray png = EncodePng(image);
    if (png.isEmpty()) {
        return QString("cannot encode the picture for '%1'").arg(path);
    }
    if (const auto failure = WriteFileAtomically(path, png)) {
        return QString("cannot write '%1': %2").arg(path, failure->reason);
    }
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOutput.h"

#include "tools/PngEncoder.h"

#include <QSaveFile>

QString WritePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString("cannot write '%1': %2").arg(path, file.errorString());
    }
    const QByteArray png = EncodePng(image);
    if (png.isEmpty() || file.write(png) != png.size()) {
        file.cancelWriting();
        return QString("cannot encode the picture for '%1'").arg(path);
    }
    if (!file.commit()) {
        return QString("cannot write '%1': %2").arg(path, file.errorString());
    }
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOutput.h"

#include "window/AtomicFile.h"

QString WriteOutput(const QByteArray& encoded, const QString& path)
{
    if (encoded.isEmpty()) {
        return QString("cannot encode the picture for '%1'").arg(path);
    }
    if (const auto failure = WriteFileAtomically(path, encoded)) {
        return QString("cannot write '%1': %2").arg(path, failure->reason);
    }
    return {};
}

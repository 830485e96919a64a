// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/AtomicFile.h"

#include <QSaveFile>

std::optional<FileWriteFailure> WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileWriteFailure{FileWriteFailure::Stage::Create, file.errorString()};
    }
    // commit() overlooks a failure of the last buffered write, which is all of
    // a small picture; flushing first catches a full disk there too.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileWriteFailure{FileWriteFailure::Stage::Write, reason};
    }
    return std::nullopt;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct FileWriteFailure {
    enum class Stage { Create, Write };
    Stage stage;
    QString reason; // the system's own words
};

// Writes the bytes through a temporary file beside the target, which replaces
// the target only when everything is written: a failure never leaves a partial
// file, and an existing file stays as it was.
std::optional<FileWriteFailure> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QString>

// Writes the encoded picture through a temporary file that replaces the target
// only when complete, so a failed write never leaves a partial file behind.
// Returns an empty string on success, otherwise what went wrong.
QString WriteOutput(const QByteArray& encoded, const QString& path);

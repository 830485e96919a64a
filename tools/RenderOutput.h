// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>
#include <QString>

// Writes the picture as PNG through a temporary file that replaces the target
// only when complete, so a failed write never leaves a partial file behind.
// Returns an empty string on success, otherwise what went wrong.
QString WritePng(const QImage& image, const QString& path);

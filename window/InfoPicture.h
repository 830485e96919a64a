// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG held in memory into a Format_RGB888 image. Anything libjpeg cannot
// read completely (no data, a cut-off or damaged stream, a colour space without an
// RGB conversion) gives a null image; the program carries on without the picture.
QImage DecodeJpeg(const QByteArray& data);

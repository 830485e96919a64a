// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG held in memory into a Format_RGB888 image. Anything libjpeg cannot
// read completely (no data, a cut-off or damaged stream, a colour space without an
// RGB conversion) gives a null image; the program carries on without the picture.
// With a scale below 1 the picture is decoded smaller, at the least eighths of its
// size that still give `scale` pixels for each of its own, and says so by its device
// pixel ratio, so that it covers the same place: a page shown in a window scaled
// down takes no more memory than it shows.
QImage DecodeJpeg(const QByteArray& data, double scale = 1.0);

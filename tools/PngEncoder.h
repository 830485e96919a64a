// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QImage>

// PNG encoding tuned for drawings that are mostly one flat colour: no row
// filters and fast deflate give files about as small as the default settings
// at a fraction of the time. Returns an empty array when encoding fails.
QByteArray EncodePng(const QImage& image);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"

#include <QRgb>

// The core's 0x00BBGGRR as an opaque Qt pixel (0xAARRGGBB).
inline QRgb ToQRgb(induktar::Color color)
{
    return qRgb(induktar::RedOf(color), induktar::GreenOf(color), induktar::BlueOf(color));
}

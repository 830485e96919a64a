// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>

// The ring seen side-on as a vertical bar, the backdrop of the drawing area:
// 780 x 640 and opaque at scale 1, the same shapes at any other scale.
QImage SceneOnWhite(double scale = 1);
QImage SceneOnBlack(double scale = 1);

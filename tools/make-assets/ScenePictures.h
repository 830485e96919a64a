// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>

// The ring seen side-on as a vertical bar, the backdrop of the drawing area.
// Both pictures are 780 x 640 and opaque.
QImage SceneOnWhite();
QImage SceneOnBlack();

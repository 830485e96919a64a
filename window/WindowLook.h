// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QColor>
#include <QFont>

// The colours and fonts the window is built from. The original face was
// "MS Sans Serif"; Liberation Sans is the free face with the closest metrics.
inline const QColor FormColor(78, 78, 78);    // 0x4E4E4E
inline const QColor PanelColor(64, 64, 64);   // 0x404040
inline const QColor CoreColor(128, 128, 128); // 0x808080
inline const QColor CoilColor(192, 192, 192); // silver 0xC0C0C0
inline const QColor BevelLight(255, 255, 255);
inline const QColor BevelShadow(160, 160, 160);
inline const QColor CaptionColor(255, 255, 255);

inline constexpr int FormFontPixels = 13;
inline constexpr int PoleFontPixels = 32;

QFont FormFont();    // bold, the window's default
QFont RegularFont(); // the same face and size, not bold
QFont PoleFont();    // the big "N" and "S" on the electromagnet

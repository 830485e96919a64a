// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowLayout.h"
#include "window/QtColor.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// The window-wide colours and fonts of the core's layout, as Qt takes them.
inline const QColor FormColor = QColor::fromRgb(ToQRgb(induktar::FormColor));
inline const QColor BevelLight = QColor::fromRgb(ToQRgb(induktar::BevelLight));
inline const QColor BevelShadow = QColor::fromRgb(ToQRgb(induktar::BevelShadow));
inline const QColor CaptionColor = QColor::fromRgb(ToQRgb(induktar::CaptionColor));

QFont FormFont();                    // bold, the window's default
QFont RegularFont();                 // the same face and size, not bold
QFont PoleFont();                    // the big "N" and "S" on the electromagnet
QFont FaceAt(int pixels, bool bold); // the window's face at any size, bold or not

// A window of the program: its grey, its white captions and its bold font.
void ApplyWindowLook(QWidget* window);

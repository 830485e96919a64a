// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/WindowLook.h"

namespace {

QFont FaceAt(int pixels, bool bold)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont FormFont()
{
    return FaceAt(FormFontPixels, true);
}

QFont RegularFont()
{
    return FaceAt(FormFontPixels, false);
}

QFont PoleFont()
{
    return FaceAt(PoleFontPixels, true);
}

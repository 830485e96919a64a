// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/WindowLook.h"

#include "translations/CoreText.h"

QFont FaceAt(int pixels, bool bold)
{
    QFont font(CoreText(induktar::FontFamily));
    // Should the family not be installed, the hint lets Qt fall back to a sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    // Sizing in pixels rather than points keeps the text the same size whatever the screen's DPI
    // setting.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont FormFont()
{
    return FaceAt(induktar::FormFontPixels, true);
}

QFont RegularFont()
{
    return FaceAt(induktar::FormFontPixels, false);
}

QFont PoleFont()
{
    return FaceAt(induktar::PoleFontPixels, true);
}

void ApplyWindowLook(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, FormColor);
    palette.setColor(QPalette::WindowText, CaptionColor);
    window->setPalette(palette);
    // Without this, a widget that is not top-level would not paint its palette's Window colour.
    window->setAutoFillBackground(true);
    // Child widgets that set no font of their own inherit this one, so bold is every control's
    // default.
    window->setFont(FormFont());
}

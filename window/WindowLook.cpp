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

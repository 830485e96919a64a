/*
 * Copies a drawn raster into an ARGB image of the drawing area's size, with plotted pixels in
 * their colour at full opacity and all others transparent.
 */
#include "tools/LinesImage.h"

using namespace induktar;

QRgb ToQRgb(Color color)
{
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

QImage LinesOnlyImage(const Raster& raster)
{
    QImage image(AreaWidth, AreaHeight, QImage::Format_ARGB32);
    for (int py = 0; py < AreaHeight; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < AreaWidth; ++px) {
            line[px] = raster.Plotted(px, py) ? ToQRgb(raster.At(px, py)) : qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

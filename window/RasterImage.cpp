// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/RasterImage.h"

#include "window/QtColor.h"

using namespace induktar;

// Each scan line is written as 32-bit values. The transparent pixel is all zero and `ToQRgb` is
// opaque, so the plain values are already premultiplied.
QImage LinesLayerImage(const Raster& raster)
{
    QImage image(AreaWidth, AreaHeight, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < AreaHeight; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < AreaWidth; ++px) {
            line[px] = raster.Plotted(px, py) ? ToQRgb(raster.At(px, py)) : qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

#pragma once

#include "drawing/Raster.h"

#include <QImage>

// Every plotted pixel opaque in its colour, every other pixel fully transparent.
QImage LinesOnlyImage(const induktar::Raster& raster);

// 0x00BBGGRR as used by the core, to Qt's 0xAARRGGBB.
QRgb ToQRgb(induktar::Color color);

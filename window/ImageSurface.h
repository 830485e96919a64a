// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "window/QtColor.h"

#include <QImage>

// Sets a run's pixels straight into a 32-bit image, opaque in their colours.
// The caller keeps the coordinates inside the image.
class ImageSurface final : public induktar::DrawingSurface {
public:
    explicit ImageSurface(QImage& image) : image_(image) {}

    void SetPixel(int px, int py, induktar::Color color) override
    {
        reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = ToQRgb(color);
    }

private:
    QImage& image_;
};

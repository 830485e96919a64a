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
    // The image is detached here once, not at every pixel; it must not be
    // copied while this sets pixels.
    explicit ImageSurface(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}

    void SetPixel(int px, int py, induktar::Color color) override
    {
        reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(py) * stride_)[px] = ToQRgb(color);
    }

private:
    uchar* bits_;
    qsizetype stride_;
};

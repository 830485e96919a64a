// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/ScaledLines.h"
#include "window/ImageSurface.h"

#include <QImage>

// The drawing area's layer at a screen's resolution: the same picture with
// `scale` device pixels per pixel, the lines traced one device pixel wide.
class FineLayer {
public:
    // Starts from the area's layer as it stands, each pixel a block.
    FineLayer(double scale, const QImage& layer);
    FineLayer(const FineLayer&) = delete;
    FineLayer& operator=(const FineLayer&) = delete;

    double Scale() const { return scale_; }
    const QImage& Image() const { return image_; }

    void StepTraced(const induktar::TracedStep& step) { lines_.StepTraced(step); }
    // Covers the whole layer with `picture`, a picture of the area's size, each pixel a block.
    void DrawPicture(const QImage& picture);
    void Fill(const QRect& pixels, QRgb color);

private:
    double scale_;
    QImage image_;
    ImageSurface surface_{image_};
    induktar::ScaledLines lines_{scale_, surface_};
};

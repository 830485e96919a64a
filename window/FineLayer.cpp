// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/FineLayer.h"

#include <QPainter>

// The image is the layer's size times the scale, rounded; at scale 1.5 a 780 x 640 layer gives
// 1170 x 960 device pixels.
FineLayer::FineLayer(double scale, const QImage& layer)
    : scale_(scale),
      image_(qRound(layer.width() * scale), qRound(layer.height() * scale), QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage's pixels are uninitialised, so the image is cleared before the layer is drawn
    // over it.
    image_.fill(Qt::transparent);
    DrawPicture(layer);
}

void FineLayer::DrawPicture(const QImage& picture)
{
    QPainter painter(&image_);
    painter.drawImage(QRectF(0, 0, image_.width(), image_.height()), picture);
}

void FineLayer::Fill(const QRect& pixels, QRgb color)
{
    QPainter painter(&image_);
    // Scaling the painter lets pixels be given in area pixels: at scale 2, area pixel (10,10)
    // fills device pixels 20 to 21 in each direction.
    painter.scale(scale_, scale_);
    painter.fillRect(pixels, QColor::fromRgb(color));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/DrawingArea.h"

#include "model/SceneGeometry.h"
#include "window/QtColor.h"

#include <QPaintEvent>
#include <QPainter>

using induktar::AreaHeight;
using induktar::AreaWidth;

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent), layer_(AreaWidth, AreaHeight, QImage::Format_ARGB32_Premultiplied)
{
    layer_.fill(Qt::transparent);
}

void DrawingArea::SetPixel(int px, int py, induktar::Color color)
{
    reinterpret_cast<QRgb*>(layer_.scanLine(py))[px] = ToQRgb(color);
    dirty_ |= QRect(px, py, 1, 1);
}

void DrawingArea::FlushUpdates()
{
    if (!dirty_.isEmpty()) {
        update(dirty_);
        dirty_ = QRect();
    }
}

void DrawingArea::Clear()
{
    layer_.fill(Qt::transparent);
    dirty_ = QRect();
    update();
}

void DrawingArea::DrawPicture(const QImage& picture)
{
    QPainter painter(&layer_);
    painter.drawImage(0, 0, picture);
    painter.end();
    update();
}

void DrawingArea::DrawFrame(induktar::Color color)
{
    constexpr int right = AreaWidth - 1;
    constexpr int bottom = AreaHeight - 1;
    for (int px = 0; px <= right; ++px) {
        SetPixel(px, 0, color);
        SetPixel(px, bottom, color);
    }
    for (int py = 0; py <= bottom; ++py) {
        SetPixel(0, py, color);
        SetPixel(right, py, color);
    }
    FlushUpdates();
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), layer_, event->rect());
}

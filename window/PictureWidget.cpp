// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/PictureWidget.h"

#include "window/ContentScaling.h"
#include "window/ScenePainting.h"

#include <QPainter>

#include <utility>

namespace {

QImage Compact(const QImage& picture)
{
    if (!picture.isNull() && picture.allGray()) {
        return picture.convertToFormat(QImage::Format_Grayscale8);
    }
    return picture;
}

} // namespace

PictureWidget::PictureWidget(QWidget* parent, Source source) : QWidget(parent), source_(std::move(source))
{
}

void PictureWidget::SetPicture(const QImage& picture)
{
    picture_ = Compact(picture);
    update();
}

const QImage& PictureWidget::Picture() const
{
    if (!picture_) {
        picture_ = Compact(source_ ? source_() : QImage());
    }
    return *picture_;
}

void PictureWidget::SetShapes(induktar::Shapes shapes)
{
    shapes_ = std::move(shapes);
    update();
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    ScaleForContent(painter, this);
    const bool onePixelPerUnit = OneDevicePixelPerUnit(painter);
    if (!shapes_.empty() && !onePixelPerUnit) {
        painter.setRenderHint(QPainter::Antialiasing);
        PaintShapes(painter, shapes_);
        return;
    }
    if (!Picture().isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !onePixelPerUnit);
        painter.drawImage(0, 0, Picture());
    }
}

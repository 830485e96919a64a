// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/PictureWidget.h"

#include "window/ContentScaling.h"
#include "window/ScenePainting.h"

#include <QPainter>

#include <algorithm>

#include <utility>

namespace {

// Only a picture whose every pixel is grey is turned into one byte per pixel; a colour picture
// keeps its format, and a null picture is returned unchanged without `allGray` being asked.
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
    // Marked as the widget's own, so `PictureFor` never replaces it with the source's picture and
    // `hideEvent` keeps it.
    picture_ = Compact(picture);
    ownPicture_ = true;
    update();
}

// A picture made for fewer device pixels than asked for is made again; the one
// in hand goes first, so the two are never held at once.
const QImage& PictureWidget::PictureFor(double scale) const
{
    // Only a picture from the source is checked, against the scale capped at 1, with a small
    // tolerance for rounding. At scale 2 the cap is 1: a picture at ratio 0.5 is made again, but
    // one at ratio 1 is kept.
    const bool tooSmall =
        picture_ && !ownPicture_ && !picture_->isNull() && picture_->devicePixelRatio() < std::min(scale, 1.0) - 1e-9;
    if (!picture_ || tooSmall) {
        picture_.reset();
        // Without a source an empty image is stored. Since it is null, `tooSmall` stays false and
        // it is not asked for again.
        picture_ = Compact(source_ ? source_(scale) : QImage());
    }
    return *picture_;
}

void PictureWidget::hideEvent(QHideEvent* event)
{
    // A source's picture is dropped here and made again by the next paint; an own picture has no
    // source to remake it.
    if (!ownPicture_) {
        picture_.reset();
    }
    QWidget::hideEvent(event);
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
    // Shapes replace the bitmap only when the painter is not at one device pixel per unit; at
    // exactly one, the bitmap already shows the window's pixels.
    if (!shapes_.empty() && !onePixelPerUnit) {
        painter.setRenderHint(QPainter::Antialiasing);
        PaintShapes(painter, shapes_);
        return;
    }
    const QImage& picture = PictureFor(DevicePixelsPerUnit(painter));
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !onePixelPerUnit);
        painter.drawImage(0, 0, picture);
    }
}

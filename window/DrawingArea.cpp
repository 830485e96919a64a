// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/DrawingArea.h"

#include "model/SceneGeometry.h"
#include "picture/SceneShapes.h"
#include "window/ContentScaling.h"
#include "window/FineLayer.h"
#include "window/QtColor.h"
#include "window/ScenePainting.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using induktar::AreaHeight;
using induktar::AreaWidth;

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent), layer_(AreaWidth, AreaHeight, QImage::Format_ARGB32_Premultiplied)
{
    layer_.fill(Qt::transparent);
}

DrawingArea::~DrawingArea() = default;

namespace {

bool NeedsFineLayer(double devicePixels)
{
    return std::abs(devicePixels - 1.0) >= 1e-9;
}

} // namespace

// The screen's device pixels per pixel of the area, as its window is scaled.
double DrawingArea::DevicePixels() const
{
    return devicePixelRatioF() * ContentScaling::Of(this);
}

FineLayer* DrawingArea::Fine()
{
    const double scale = DevicePixels();
    if (!NeedsFineLayer(scale)) {
        fine_.reset();
    } else if (!fine_ || fine_->Scale() != scale) {
        fine_ = std::make_unique<FineLayer>(scale, layer_);
    }
    return fine_.get();
}

// The lines collected are traced again at the new scale, over the layer's
// blocks, so that a picture drawn before the window was scaled stays sharp.
void DrawingArea::resizeEvent(QResizeEvent* /*event*/)
{
    if (fine_ ? fine_->Scale() == DevicePixels() : !NeedsFineLayer(DevicePixels())) {
        return;
    }
    fine_.reset();
    FineLayer* fine = Fine();
    if (fine == nullptr) {
        return;
    }
    for (const induktar::Polyline& line : lines_.Lines()) {
        bool first = true;
        for (const induktar::PicturePoint& point : line.points) {
            const double x = (point.x - induktar::OriginColumn) / induktar::PixelsPerMetre;
            const double y = (point.y - induktar::AxisRow) / induktar::PixelsPerMetre;
            fine->StepTraced({x, y, {}, line.color, true, first});
            first = false;
        }
    }
}

void DrawingArea::SetPixel(int px, int py, induktar::Color color)
{
    reinterpret_cast<QRgb*>(layer_.scanLine(py))[px] = ToQRgb(color);
    dirty_ |= QRect(px, py, 1, 1);
}

void DrawingArea::StepTraced(const induktar::TracedStep& step)
{
    lines_.StepTraced(step);
    if (FineLayer* fine = Fine()) {
        fine->StepTraced(step);
    }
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
    lines_.Clear();
    fine_.reset();
    dirty_ = QRect();
    update();
}

void DrawingArea::DrawPicture(const QImage& picture)
{
    QPainter painter(&layer_);
    painter.drawImage(0, 0, picture);
    painter.end();
    if (FineLayer* fine = Fine()) {
        fine->DrawPicture(picture);
    }
    update();
}

void DrawingArea::ShowPicture(const QImage& layer, const std::vector<induktar::TracedStep>& steps)
{
    // The finer layer starts empty, as for a run, so its lines are not laid
    // over the blocks of the coarse ones.
    Clear();
    FineLayer* fine = Fine();
    for (const induktar::TracedStep& step : steps) {
        lines_.StepTraced(step);
        if (fine != nullptr) {
            fine->StepTraced(step);
        }
    }
    layer_ = layer;
}

void DrawingArea::DrawFrame()
{
    FineLayer* fine = Fine();
    for (const induktar::Box& edge : induktar::FrameEdges) {
        const QRect pixels(static_cast<int>(edge.left), static_cast<int>(edge.top), static_cast<int>(edge.width),
                           static_cast<int>(edge.height));
        for (int py = pixels.top(); py <= pixels.bottom(); ++py) {
            for (int px = pixels.left(); px <= pixels.right(); ++px) {
                SetPixel(px, py, induktar::FrameColor);
            }
        }
        if (fine != nullptr) {
            fine->Fill(pixels, ToQRgb(induktar::FrameColor));
        }
    }
    FlushUpdates();
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double windowScale = ScaleForContent(painter, this);
    const QRectF area(event->rect().x() / windowScale, event->rect().y() / windowScale,
                      event->rect().width() / windowScale, event->rect().height() / windowScale);
    // Snapshots render the area at one device pixel per pixel, the screen at its own resolution.
    const double devicePixels = DevicePixelsPerUnit(painter);
    if (fine_ && std::abs(devicePixels - fine_->Scale()) < 1e-9) {
        const double scale = fine_->Scale();
        painter.drawImage(area, fine_->Image(),
                          QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
        return;
    }
    // The coarse layer where no fine one was made at this scale yet.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !OneDevicePixelPerUnit(painter));
    painter.drawImage(area, layer_, area);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/ScenePainting.h"

#include "window/QtColor.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

using namespace induktar;

namespace {

QColor ToQColor(Color color)
{
    // Through `ToQRgb`, so every shape colour is fully opaque.
    return QColor::fromRgb(ToQRgb(color));
}

QRectF ToRect(const Box& box)
{
    return {box.left, box.top, box.width, box.height};
}

QFont LabelFont(const Label& label)
{
    // The family is asked for by name, with a sans-serif hint for the case where it is not
    // installed. The size is in pixels, so text scales with the painter's transform rather than
    // the screen's DPI.
    QFont font(QString::fromUtf8(SceneFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(label.pixelSize);
    font.setBold(label.bold);
    return font;
}

// One overload per kind of scene shape, for `std::visit`. The pen, brush and font it sets stay on
// the painter for the next shape until `PaintShapes` restores them.
struct ShapePainter {
    QPainter& painter;

    void operator()(const FilledBox& s) const { painter.fillRect(ToRect(s.box), ToQColor(s.color)); }
    void operator()(const Disc& s) const
    {
        QPainterPath path;
        path.addEllipse(QPointF(s.cx, s.cy), s.radius, s.radius);
        painter.fillPath(path, ToQColor(s.color));
    }
    void operator()(const Ring& s) const
    {
        QPainterPath path;
        // Odd-even filling leaves the inner circle empty, so only the band between the radii takes
        // the colour, whichever ellipse is added first.
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(QPointF(s.cx, s.cy), s.outer, s.outer);
        path.addEllipse(QPointF(s.cx, s.cy), s.inner, s.inner);
        painter.fillPath(path, ToQColor(s.color));
    }
    // As a filled quadrilateral rather than a pen's stroke: an aliased stroke
    // follows its own pixel rules, a fill takes the pixels whose centres it covers.
    void operator()(const Bar& s) const
    {
        const QPointF from(s.x1, s.y1);
        const QPointF to(s.x2, s.y2);
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        // The perpendicular of the bar's direction, scaled to half its width. From (0,0) to (10,0)
        // with width 2: along is (10,0), length 10, and side is (0,10)·0.1 = (0,1), giving corners
        // (0,1), (10,1), (10,−1), (0,−1).
        const QPointF side = QPointF(-along.y(), along.x()) * (s.width / 2 / length);
        QPainterPath path;
        path.moveTo(from + side);
        path.lineTo(to + side);
        path.lineTo(to - side);
        path.lineTo(from - side);
        path.closeSubpath();
        painter.fillPath(path, ToQColor(s.color));
    }
    void operator()(const Curve& s) const
    {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(s.points.size()));
        for (const ShapePoint& point : s.points) {
            polygon << QPointF(point.x, point.y);
        }
        // Flat caps end the curve exactly at its first and last points; round joins smooth its
        // corners.
        painter.setPen(QPen(ToQColor(s.color), s.width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polygon);
    }
    void operator()(const Label& s) const
    {
        painter.setFont(LabelFont(s));
        painter.setPen(ToQColor(s.color));
        // The text is anchored at the box's top-left corner.
        painter.drawText(ToRect(s.box), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(s.text));
    }
};

QPolygonF Polygon(const Polyline& line, bool mirrored)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.points.size()));
    for (const PicturePoint& point : line.points) {
        // Each point goes through `Mirrored` when the mirror image is asked for.
        const PicturePoint p = mirrored ? Mirrored(point) : point;
        polygon << QPointF(p.x, p.y);
    }
    return polygon;
}

} // namespace

void PaintShapes(QPainter& painter, const Shapes& shapes)
{
    // Saved and restored so the pen, brush and font set for each shape do not reach the caller's
    // painter.
    painter.save();
    for (const SceneShape& shape : shapes) {
        std::visit(ShapePainter{painter}, shape);
    }
    painter.restore();
}

void PaintLines(QPainter& painter, const std::vector<Polyline>& lines)
{
    painter.save();
    // The point that rounds to pixel k lies at k in picture units; pixel k spans [k, k + 1].
    painter.translate(0.5, 0.5);
    painter.setBrush(Qt::NoBrush);
    for (const Polyline& line : lines) {
        painter.setPen(QPen(ToQColor(line.color), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(Polygon(line, false));
        painter.drawPolyline(Polygon(line, true));
    }
    painter.restore();
}

QImage ShapesPicture(int width, int height, const Shapes& shapes, double scale)
{
    // The size in pixels is rounded: 101 units at scale 1.25 gives 126.25, so 126 pixels.
    QImage image(qRound(width * scale), qRound(height * scale), QImage::Format_RGB32);
    // The format has no alpha, so the white fill is the background wherever no shape lies.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, scale != 1.0);
    painter.scale(scale, scale);
    PaintShapes(painter, shapes);
    return image;
}

double DevicePixelsPerPixel(const QPainter& painter)
{
    // The paint engine's device is asked first; without an active engine, the painter's own device
    // gives the ratio.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    return (device != nullptr ? device : painter.device())->devicePixelRatioF();
}

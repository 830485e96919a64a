// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/PdfPicture.h"

#include "model/SceneGeometry.h"
#include "window/ScenePainting.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <functional>

namespace {

// One page of width x height points, painted by `paint`; empty on failure.
QByteArray OnePagePdf(int width, int height, const QString& title, const std::function<void(QPainter&)>& paint)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Induktar"));
        writer.setTitle(title);
        // At 72 dots per inch a painter unit is a point, and a point a pixel.
        writer.setResolution(72);
        const QPageSize page(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) {
            return {};
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
        painter.end();
    }
    return pdf;
}

} // namespace

QByteArray PdfPicture(const induktar::Shapes& scene, const std::vector<induktar::Polyline>& lines,
                      const induktar::Shapes& over)
{
    return OnePagePdf(induktar::AreaWidth, induktar::AreaHeight, QStringLiteral("Feldlinien"), [&](QPainter& painter) {
        PaintShapes(painter, scene);
        PaintLines(painter, lines);
        PaintShapes(painter, over);
    });
}

QByteArray PdfShapes(const induktar::Shapes& shapes, int width, int height, const QString& title)
{
    return OnePagePdf(width, height, title, [&](QPainter& painter) { PaintShapes(painter, shapes); });
}

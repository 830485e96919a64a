// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/PdfPicture.h"

#include "model/SceneGeometry.h"
#include "window/ScenePainting.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

QByteArray PdfPicture(const induktar::Shapes& scene, const std::vector<induktar::Polyline>& lines,
                      const induktar::Shapes& over)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Induktar"));
        writer.setTitle(QStringLiteral("Feldlinien"));
        // At 72 dots per inch a painter unit is a point, and a point a pixel.
        writer.setResolution(72);
        const QPageSize page(QSizeF(induktar::AreaWidth, induktar::AreaHeight), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) {
            return {};
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        painter.setRenderHint(QPainter::Antialiasing);
        PaintShapes(painter, scene);
        PaintLines(painter, lines);
        PaintShapes(painter, over);
        painter.end();
    }
    return pdf;
}

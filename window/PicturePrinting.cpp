// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Drucken …" and "Druckvorschau …", and the framed picture as vectors that
// they print and that SVG and PDF files hold.
#include "window/DrawingArea.h"
#include "window/PdfPicture.h"
#include "window/ScenePainting.h"
#include "window/Unit1.h"

#include "model/SceneGeometry.h"
#include "picture/CaptionedGraphs.h"
#include "picture/SvgPicture.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>

void TForm1::PaintFramedPicture(QPainter& painter) const
{
    // The electromagnet reaches beyond the drawing area's right edge.
    painter.save();
    painter.setClipRect(QRect(0, 0, induktar::AreaWidth, induktar::AreaHeight));
    PaintShapes(painter, CurrentScene());
    PaintLines(painter, PaintBox1->Lines());
    PaintShapes(painter, induktar::Frame());
    painter.restore();
}

QByteArray TForm1::VectorPicture(const QString& suffix) const
{
    const induktar::Shapes frame = induktar::Frame();
    if (suffix.toLower() == QStringLiteral("svg")) {
        return QByteArray::fromStdString(induktar::SvgPicture(CurrentScene(), PaintBox1->Lines(), frame));
    }
    return PdfPicture(CurrentScene(), PaintBox1->Lines(), frame);
}

bool TForm1::PrintPictureTo(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // An instant of the experiment in time says beneath the picture which one it is.
    const induktar::Companion& companion = controller_.TimeCourse();
    const double height = induktar::AreaHeight + (companion.IsOpen() ? induktar::CaptionBandHeight : 0);
    // The page's printable part in the painter's units, the picture centred on it.
    const QRectF page = painter.viewport();
    const double scale = std::min(page.width() / induktar::AreaWidth, page.height() / height);
    painter.translate((page.width() - scale * induktar::AreaWidth) / 2, (page.height() - scale * height) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFramedPicture(painter);
    if (companion.IsOpen()) {
        PaintShapes(painter,
                    induktar::CaptionBand(induktar::AreaHeight, induktar::AreaWidth, companion.PictureCaption()));
    }
    return painter.end();
}

void TForm1::PrintPicture()
{
    // Shared with the dialog's handler, so the printer outlives the dialog.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this,
            [this, printer](QPrinter* target) { PrintPictureTo(*target); });
    // Opened rather than executed, so a run goes on drawing behind it.
    dialog->open();
}

void TForm1::PreviewPrint()
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintPreviewDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, printer](QPrinter* target) { PrintPictureTo(*target); });
    dialog->open();
}

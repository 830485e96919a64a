// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The companion window's context menu: its graphs as a picture (PNG, SVG), the
// time course as a table (CSV), the graphs on the clipboard and on paper, each
// with the caption that says what they show.
#include "window/CopiedNote.h"
#include "window/GraphsWidget.h"
#include "window/PictureSaving.h"
#include "window/SaveDialog.h"
#include "window/ScenePainting.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

#include "picture/CaptionedGraphs.h"
#include "picture/SvgPicture.h"
#include "window/AtomicFile.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace {

// Renders the captioned graphs to a raster image at GraphsPictureScale; the clipboard and PNG
// saving both use it, so the two give the same pixels.
QImage GraphsImage(const induktar::Companion& companion)
{
    return ShapesPicture(induktar::CaptionedGraphsWidth, induktar::CaptionedGraphsHeight, companion.CaptionedGraphs(),
                         induktar::GraphsPictureScale);
}

QString Name(const induktar::Companion& companion, const char* extension)
{
    return QString::fromStdString(companion.FileName(extension));
}

} // namespace

void TForm1::CreateCompanionActions()
{
    // Each action is parented to Form2, which deletes it with the window, and the object name lets
    // findChild find it.
    auto* saveGraphs = new QAction(tr("Diagramme speichern …"), Form2);
    saveGraphs->setObjectName("SaveGraphsAction");
    connect(saveGraphs, &QAction::triggered, this, [this] {
        // PNG is the first filter, and the suggested name ends in .png to match it.
        SaveCompanion(tr("Diagramme speichern"), {tr("PNG-Bild (*.png)"), tr("SVG-Bild (*.svg)")},
                      Name(controller_.TimeCourse(), "png"));
    });
    auto* saveTable = new QAction(tr("Tabelle speichern …"), Form2);
    saveTable->setObjectName("SaveTableAction");
    connect(saveTable, &QAction::triggered, this, [this] {
        SaveCompanion(tr("Tabelle speichern"), {tr("CSV-Tabelle (*.csv)")}, Name(controller_.TimeCourse(), "csv"));
    });
    auto* copyGraphs = new QAction(tr("Diagramme kopieren"), Form2);
    copyGraphs->setObjectName("CopyGraphsAction");
    connect(copyGraphs, &QAction::triggered, this, [this] {
        // Without a clipboard nothing is copied and no note appears.
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setImage(GraphsImage(controller_.TimeCourse()));
            ShowCopiedNote(Form2->PaintBox2);
        }
    });
    auto* printGraphs = new QAction(tr("Diagramme drucken …"), Form2);
    printGraphs->setObjectName("PrintGraphsAction");
    connect(printGraphs, &QAction::triggered, this, [this] {
        // Shared with the dialog's handler, so the printer outlives the dialog.
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        // open() returns at once and the handler runs later; WA_DeleteOnClose deletes the dialog
        // once it closes, and with it the connection whose lambda holds the printer.
        auto* dialog = new QPrintDialog(printer.get(), Form2);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this,
                [this, printer](QPrinter* target) { PrintGraphsTo(*target); });
        dialog->open();
    });
    // With ActionsContextMenu, PaintBox2's right-click menu shows exactly these actions, in this
    // order.
    Form2->PaintBox2->addActions({saveGraphs, saveTable, copyGraphs, printGraphs});
    Form2->PaintBox2->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TForm1::SaveCompanion(const QString& title, const QStringList& filters, const QString& name)
{
    // Writing is left to SaveCompanionTo, passed to the dialog as its write callback with the same
    // path and error pointer.
    OpenSaveDialog(Form2,
                   {.title = title,
                    .filters = filters,
                    .name = name,
                    .failure = tr("Die Datei konnte nicht gespeichert werden: %1"),
                    .write = [this](const QString& path, QString* error) { return SaveCompanionTo(path, error); }});
}

bool TForm1::SaveCompanionTo(const QString& path, QString* error) const
{
    // The chosen suffix, lowercased so that "Table.CSV" counts as CSV, picks the format; any other
    // suffix, .png or none, gets the raster image.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const induktar::Companion& companion = controller_.TimeCourse();
    if (suffix == "csv") {
        // The table's text and, below, the SVG's markup are written as bytes just as they are, not
        // encoded as an image.
        return WriteEncodedPicture(QByteArray::fromStdString(companion.Table()), path, error);
    }
    if (suffix == "svg") {
        return WriteEncodedPicture(
            QByteArray::fromStdString(induktar::SvgShapes(companion.CaptionedGraphs(), induktar::CaptionedGraphsWidth,
                                                          induktar::CaptionedGraphsHeight)),
            path, error);
    }
    return WritePicture(GraphsImage(companion), path, error);
}

bool TForm1::PrintGraphsTo(QPrinter& printer) const
{
    QPainter painter;
    // If the printer can't be painted on, nothing is drawn and false is returned.
    if (!painter.begin(&printer)) {
        return false;
    }
    // As large as the page's printable part allows, at its top.
    const QRectF page = painter.viewport();
    // The smaller ratio fits both sides: for a printable part of 4800 by 6000 and graphs of 800 by
    // 600, the scale is min(6, 10) = 6, which fills the width and leaves the lower 2400 blank.
    const double scale =
        std::min(page.width() / induktar::CaptionedGraphsWidth, page.height() / induktar::CaptionedGraphsHeight);
    // Only the horizontal slack is halved, which centres the graphs across the page, and the
    // vertical offset of zero keeps them at its top; the translation comes before the scale, so it
    // is in device units.
    painter.translate((page.width() - scale * induktar::CaptionedGraphsWidth) / 2, 0);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintShapes(painter, controller_.TimeCourse().CaptionedGraphs());
    // end() finishes the page and returns whether painting succeeded.
    return painter.end();
}

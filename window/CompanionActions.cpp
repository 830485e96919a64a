// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The companion window's context menu: its graphs as a picture (PNG, SVG), the
// time course as a table (CSV), and the graphs on the clipboard.
#include "window/GraphsWidget.h"
#include "window/PictureSaving.h"
#include "window/ScenePainting.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

#include "picture/SvgPicture.h"
#include "picture/TimeCourseCsv.h"
#include "picture/TimeCourseGraphs.h"
#include "window/AtomicFile.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

QImage GraphsImage(const GraphsWidget& graphs)
{
    return ShapesPicture(induktar::GraphsWidth, induktar::GraphsHeight, graphs.Shapes(), induktar::GraphsPictureScale);
}

} // namespace

void TForm1::CreateCompanionActions()
{
    auto* saveGraphs = new QAction(tr("Diagramme speichern …"), Form2);
    saveGraphs->setObjectName("SaveGraphsAction");
    connect(saveGraphs, &QAction::triggered, this, [this] {
        SaveCompanion(tr("Diagramme speichern"), {tr("PNG-Bild (*.png)"), tr("SVG-Bild (*.svg)")},
                      tr("Zeitverlauf.png"));
    });
    auto* saveTable = new QAction(tr("Tabelle speichern …"), Form2);
    saveTable->setObjectName("SaveTableAction");
    connect(saveTable, &QAction::triggered, this,
            [this] { SaveCompanion(tr("Tabelle speichern"), {tr("CSV-Tabelle (*.csv)")}, tr("Zeitverlauf.csv")); });
    auto* copyGraphs = new QAction(tr("Diagramme kopieren"), Form2);
    copyGraphs->setObjectName("CopyGraphsAction");
    connect(copyGraphs, &QAction::triggered, this, [this] {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setImage(GraphsImage(*Form2->PaintBox2));
        }
    });
    Form2->PaintBox2->addActions({saveGraphs, saveTable, copyGraphs});
    Form2->PaintBox2->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Opened rather than executed, so that playing and the drawing area go on.
void TForm1::SaveCompanion(const QString& title, const QStringList& filters, const QString& name)
{
    auto* dialog = new QFileDialog(Form2, title, PictureFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(SuffixOfFilter(dialog->selectedNameFilter()));
    dialog->selectFile(name);
    connect(dialog, &QFileDialog::filterSelected, dialog,
            [dialog](const QString& filter) { dialog->setDefaultSuffix(SuffixOfFilter(filter)); });
    connect(dialog, &QFileDialog::fileSelected, this, [this, title](const QString& path) {
        QString error;
        if (!SaveCompanionTo(path, &error)) {
            auto* box =
                new QMessageBox(QMessageBox::Warning, title,
                                tr("Die Datei konnte nicht gespeichert werden: %1").arg(error), QMessageBox::Ok, Form2);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
    });
    dialog->open();
}

bool TForm1::SaveCompanionTo(const QString& path, QString* error) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "csv") {
        return WriteEncodedPicture(
            QByteArray::fromStdString(induktar::TimeCourseCsv(controller_.TimeCourse().Course())), path, error);
    }
    if (suffix == "svg") {
        return WriteEncodedPicture(QByteArray::fromStdString(induktar::SvgShapes(
                                       Form2->PaintBox2->Shapes(), induktar::GraphsWidth, induktar::GraphsHeight)),
                                   path, error);
    }
    return WritePicture(GraphsImage(*Form2->PaintBox2), path, error);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Bild speichern …" and "Bild kopieren": Ctrl+S, the drawing area's context
// menu, the save dialog and the message about a failed save.
#include "window/DrawingArea.h"
#include "window/PictureSaving.h"
#include "window/SaveDialog.h"
#include "window/Unit1.h"

#include <QAction>
#include <QFileInfo>

void TForm1::CreatePictureActions()
{
    auto* save = new QAction(tr("Bild speichern …"), this);
    save->setObjectName("SavePictureAction");
    save->setShortcuts(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &TForm1::SavePicture);
    auto* copy = new QAction(tr("Bild kopieren"), this);
    copy->setObjectName("CopyPictureAction");
    connect(copy, &QAction::triggered, this,
            [this] { Dispatch([this] { controller_.Operate(induktar::ControlRole::Copy); }); });
    auto* print = new QAction(tr("Drucken …"), this);
    print->setObjectName("PrintPictureAction");
    print->setShortcuts(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &TForm1::PrintPicture);
    auto* preview = new QAction(tr("Druckvorschau …"), this);
    preview->setObjectName("PreviewPrintAction");
    connect(preview, &QAction::triggered, this, &TForm1::PreviewPrint);

    // The window takes the shortcuts wherever the focus is; the drawing area
    // lists every action in its context menu.
    addActions({save, print});
    PaintBox1->addActions({save, copy, print, preview});
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool TForm1::SavePictureTo(const QString& path, QString* error)
{
    const QString suffix = QFileInfo(path).suffix();
    if (IsVectorSuffix(suffix)) {
        return WriteEncodedPicture(VectorPicture(suffix), path, error);
    }
    return WritePicture(FramedSnapshot(), path, error);
}

void TForm1::SavePicture()
{
    OpenSaveDialog(this, {.title = tr("Bild speichern"),
                          .filters = PictureFileFilters(),
                          //: The name the save dialog proposes for the picture.
                          .name = tr("Feldlinien.png"),
                          .failure = tr("Das Bild konnte nicht gespeichert werden: %1"),
                          .write = [this](const QString& path, QString* error) { return SavePictureTo(path, error); }});
}

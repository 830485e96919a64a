// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Bild speichern …" and "Bild kopieren": Ctrl+S, the drawing area's context
// menu, the save dialog and the message about a failed save.
#include "window/DrawingArea.h"
#include "window/PictureSaving.h"
#include "window/Unit1.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString SaveTitle()
{
    return TForm1::tr("Bild speichern");
}

// Opened rather than executed, so the window's run goes on drawing and
// nothing waits for the user.
void ShowSaveFailure(QWidget* parent, const QString& reason)
{
    auto* box = new QMessageBox(QMessageBox::Warning, SaveTitle(),
                                TForm1::tr("Das Bild konnte nicht gespeichert werden: %1").arg(reason), QMessageBox::Ok,
                                parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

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
    auto* dialog = new QFileDialog(this, SaveTitle(), PictureFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(PictureFileFilters());
    dialog->setDefaultSuffix(SuffixOfFilter(dialog->selectedNameFilter()));
    //: The name the save dialog proposes for the picture.
    dialog->selectFile(tr("Feldlinien.png"));
    // The dialog appends the suffix of the chosen type to a bare name before
    // it asks whether to replace an existing file.
    connect(dialog, &QFileDialog::filterSelected, dialog,
            [dialog](const QString& filter) { dialog->setDefaultSuffix(SuffixOfFilter(filter)); });
    connect(dialog, &QFileDialog::fileSelected, this, [this, dialog](const QString& path) {
        // A dialog of the desktop may hand back a bare name all the same.
        const QString file = WithPictureSuffix(path, SuffixOfFilter(dialog->selectedNameFilter()));
        // Saved once the dialog has gone, so that a failure's message does not
        // open beneath it.
        QMetaObject::invokeMethod(
            this,
            [this, file] {
                QString error;
                if (!SavePictureTo(file, &error)) {
                    ShowSaveFailure(this, error);
                }
            },
            Qt::QueuedConnection);
    });
    dialog->open();
}

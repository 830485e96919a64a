// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/SaveDialog.h"

#include "window/PictureSaving.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace {

void ShowFailure(QWidget* parent, const QString& title, const QString& message)
{
    // Opened rather than executed and deleted when it closes, so the caller is not held up.
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

void OpenSaveDialog(QWidget* parent, SaveRequest request)
{
    auto* dialog = new QFileDialog(parent, request.title, PictureFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(request.filters);
    // Until the user picks another type, the suffix is the one of the filter the dialog starts
    // with.
    dialog->setDefaultSuffix(SuffixOfFilter(dialog->selectedNameFilter()));
    dialog->selectFile(request.name);
    // The dialog appends the suffix of the chosen type to a bare name before
    // it asks whether to replace an existing file.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog](const QString& filter) { dialog->setDefaultSuffix(SuffixOfFilter(filter)); });
    // Both connections keep the request alive through the shared pointer after this function
    // returns and while the dialog deletes itself.
    auto shared = std::make_shared<SaveRequest>(std::move(request));
    // The slot's context is `parent`, so the connection ends when `parent` is destroyed.
    QObject::connect(dialog, &QFileDialog::fileSelected, parent, [parent, dialog, shared](const QString& path) {
        const QString file = WithOfferedSuffix(path, shared->filters, SuffixOfFilter(dialog->selectedNameFilter()));
        // The queued call captures only `parent`, the request and the file name, not the dialog,
        // which may already be deleted when it runs.
        QMetaObject::invokeMethod(
            parent,
            [parent, shared, file] {
                QString error;
                if (!shared->write(file, &error)) {
                    // The failure text takes the writer's reason as `%1`.
                    ShowFailure(parent, shared->title, shared->failure.arg(error));
                }
            },
            Qt::QueuedConnection);
    });
    dialog->open();
}

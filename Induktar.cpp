// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Induktar: the magnetic field lines of the induction-ring experiment.
#include "window/StartUp.h"
#include "window/Unit1.h"
#include "window/WindowLook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> app = ConnectToScreen(argc, argv);
    LoadTranslations(*app);
    QApplication::setFont(RegularFont());
    TForm1 form;
    KeepOnScreen(form);
    form.showMaximized();
    return QApplication::exec();
}

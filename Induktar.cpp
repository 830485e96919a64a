// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Induktar: the magnetic field lines of the induction-ring experiment.
#include "translations/Translations.h"
#include "window/LessonArguments.h"
#include "window/StartUp.h"
#include "window/StoredConvention.h"
#include "window/Unit1.h"
#include "window/WindowLook.h"

#include <QApplication>
#include <QTranslator>

// Reads the language and the lesson from the command line and makes the translator before any
// QApplication exists, so help or version is answered first. It then cuts argc down to the options
// kept for Qt, creates the application, and installs the translations and the font. Last, it opens
// the main form's lesson, shows the form maximized and runs Qt's event loop.
int main(int argc, char* argv[])
{
    const QString language = LanguageFromCommandLine(argc, argv);
    const induktar::LessonSettings lesson = LessonFromCommandLine(argc, argv, language);
    const std::unique_ptr<QTranslator> texts = ProgramTranslator(language);
    AnswerHelpOrVersion(argc, argv, texts.get());
    argc = KeepQtOptions(argc, argv);
    const std::unique_ptr<QApplication> app = ConnectToScreen(argc, argv, texts.get());
    InstallTranslations(language);
    QApplication::setFont(RegularFont());
    TForm1 form;
    RememberConvention(form);
    OpenLesson(form, lesson);
    KeepOnScreen(form);
    form.showMaximized();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/LessonSettings.h"

class QString;
class TForm1;

// The settings on the window's command line (induktar --start ring --add
// --time-course --time 1.86), read by the core's grammar; Qt's own options
// are Qt's. Bad ones end the program with one line on stderr, in the
// program's language, and status 2, before Qt starts.
induktar::LessonSettings LessonFromCommandLine(int argc, char* argv[], const QString& language);

// Leaves the program's name and Qt's own options in argv, for QApplication:
// Qt would take --reverse for its own. Returns the new argc.
int KeepQtOptions(int argc, char* argv[]);

// Operates the window's controls as a user would until they show the
// settings: the main window's selections, "Linien mitführen", and the time
// course with its ring and instant; and chooses the convention.
void OpenLesson(TForm1& form, const induktar::LessonSettings& lesson);

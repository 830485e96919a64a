// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QRect>

#include <memory>

class QApplication;
class QString;
class QTranslator;
class QWidget;

// The language --language or else the system asks for. Where the program does
// not speak the one asked for, it ends with one line on stderr and status 2,
// before it looks for a screen.
QString LanguageFromCommandLine(int argc, char* argv[]);

// With --help or --version on the command line, prints the help or the
// version in the language of `texts` and ends with status 0, without looking
// for a screen.
void AnswerHelpOrVersion(int argc, char* argv[], const QTranslator* texts);

// Creates the application on the screen the environment or the command line
// names. Where there is none, or it cannot be reached, the program ends with
// one line on stderr, in the language of `texts`, and status 1, instead of
// Qt's abort.
std::unique_ptr<QApplication> ConnectToScreen(int& argc, char* argv[], const QTranslator* texts);

// The window's normal place, moved and shrunk as little as possible so that
// all of it lies within the screen's available area.
QRect KeptOnScreen(const QRect& bounds, const QRect& available);

// The stored bounds are taller than many screens. Keeps the window's normal
// place on the screen, so that it is reachable when it is restored and where
// no window manager maximises it.
void KeepOnScreen(QWidget& window);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

class QTranslator;

// Which language the program speaks, and its texts in that language. A
// language is named by its code, "de" or "en".

// German, the language every text is written in, then every translation
// compiled into the program.
QStringList SpokenLanguages();

// The language for the system's languages (Qt's UI languages), or the one
// `requested` asks for; empty when the program does not speak that one.
QString ProgramLanguage(const std::optional<QString>& requested = std::nullopt);

// What --language asks for on a command line: nothing when the option is
// absent, an empty text when it has no value.
std::optional<QString> LanguageArgument(const QStringList& arguments);

// The one line that refuses a --language value, in the language of `texts`.
QString UnknownLanguageMessage(const QString& requested, const QTranslator* texts);

// The program's own texts in a language; none for German, the language they
// are written in. Usable before the application exists.
std::unique_ptr<QTranslator> ProgramTranslator(const QString& language);

// The text in the translator's language; the German original without one.
QString Translated(const QTranslator* texts, const char* context, const char* text);

// A text of a core table (the window's captions, the info page), whose German
// original is marked for the translation tools, in the installed language.
QString TranslatedText(std::string_view context, std::string_view german);

// From now on the program's texts and Qt's own (its dialogs, its command-line
// parser) speak the language. Needs the application; replaces what an earlier
// call installed.
void InstallTranslations(const QString& language);

// The language InstallTranslations put in place; German before any call.
QString InstalledLanguage();

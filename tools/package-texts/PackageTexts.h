// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The texts of the desktop entry and the AppStream data go through the
// translation tools like every other text. Their templates in packaging/
// name each text by a key, @Key@, alone on a line as the value of a desktop
// entry key or as the content of an XML element:
//   Comment=@Comment@
//   <summary>@Summary@</summary>
// Such a line is written once in English, which desktops show where they
// have no translation, and once more for every other language, marked as the
// format marks a translation: Comment[de]=…, <summary xml:lang="de">…</summary>.

// A text in a language, from its German original.
using TextIn = std::function<QString(const QString& language, const char* german)>;

struct ExpandedTemplate {
    QString text;
    QString error; // empty when every key was known and every line understood
};

ExpandedTemplate ExpandPackageTemplate(const QString& source, const QStringList& languages, const TextIn& textIn);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Writes the desktop entry or the AppStream data from its template in
// packaging/, with its texts in every language the program speaks:
//   induktar-package-texts TEMPLATE OUTPUT
#include "tools/package-texts/PackageTexts.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QTranslator>

#include <map>
#include <memory>

int main(int argc, char* argv[])
{
    // A QCoreApplication is enough, since nothing is drawn; it is needed for arguments().
    const QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: induktar-package-texts TEMPLATE OUTPUT\n";
        return 2;
    }
    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        err << "cannot read " << source.fileName() << ": " << source.errorString() << '\n';
        return 1;
    }

    // One translator is loaded per spoken language before the expansion. ProgramTranslator gives
    // null when no .qm file loads, and Translated then returns the German text.
    const QStringList languages = SpokenLanguages();
    std::map<QString, std::unique_ptr<QTranslator>> translators;
    for (const QString& language : languages) {
        translators[language] = ProgramTranslator(language);
    }
    const ExpandedTemplate expanded = ExpandPackageTemplate(
        QString::fromUtf8(source.readAll()), languages, [&translators](const QString& language, const char* german) {
            // operator[] inserts a null translator for a language with no entry, so such a
            // language also gets the German original.
            return Translated(translators[language].get(), "Packaging", german);
        });
    if (!expanded.error.isEmpty()) {
        err << source.fileName() << ": " << expanded.error << '\n';
        return 1;
    }

    // QSaveFile writes to a temporary file and replaces OUTPUT only on commit, so a failed write
    // leaves an earlier output file as it was.
    QSaveFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly) || output.write(expanded.text.toUtf8()) < 0 || !output.commit()) {
        err << "cannot write " << output.fileName() << ": " << output.errorString() << '\n';
        return 1;
    }
    return 0;
}

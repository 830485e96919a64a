// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "translations/Translations.h"

#include "texts/LanguageChoice.h"
#include "translations/CoreText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

// A folder in Qt's resource system holding one induktar_<language>.qm per translation.
const QString TranslationFolder = QStringLiteral(":/i18n");
const QString TextsPrefix = QStringLiteral("induktar_");

// toStdString yields UTF-8, the encoding the Qt-free core works in.
std::vector<std::string> ToCore(const QStringList& texts)
{
    std::vector<std::string> converted;
    for (const QString& text : texts) {
        converted.push_back(text.toStdString());
    }
    return converted;
}

// The translators InstallTranslations put in place, so that the next call can
// take them out again, and their language.
std::vector<QPointer<QTranslator>>& Installed()
{
    // QPointer turns null if a translator is deleted elsewhere, for instance together with its
    // parent application, which InstallTranslations checks for before removing it.
    static std::vector<QPointer<QTranslator>> installed;
    return installed;
}

QString& InstalledCode()
{
    // Until the first InstallTranslations call, the source language counts as installed.
    static QString language = CoreText(induktar::SourceLanguage);
    return language;
}

void Install(std::unique_ptr<QTranslator> translator)
{
    QTranslator* owned = translator.release();
    // The application becomes the Qt parent, so a translator that is never removed is deleted with
    // the application.
    owned->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(owned);
    Installed().emplace_back(owned);
}

} // namespace

QStringList SpokenLanguages()
{
    QStringList languages{CoreText(induktar::SourceLanguage)};
    // The source language comes first, then one entry per translation file in name order:
    // "induktar_en.qm" loses its prefix and its 3-character ".qm" and yields "en".
    const QStringList files = QDir(TranslationFolder).entryList({TextsPrefix + "*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << file.mid(TextsPrefix.size()).chopped(3);
    }
    return languages;
}

QString ProgramLanguage(const std::optional<QString>& requested)
{
    // An empty request is a request too, and one the program cannot meet.
    if (requested && requested->isEmpty()) {
        return {};
    }
    // An absent request goes to ChooseLanguage as an empty string, with the system's UI languages
    // and the spoken ones to choose from; an empty result means no choice.
    const std::vector<std::string> preferred = ToCore(QLocale::system().uiLanguages());
    const std::vector<std::string> spoken = ToCore(SpokenLanguages());
    const auto chosen = induktar::ChooseLanguage(preferred, spoken, requested.value_or(QString()).toStdString());
    return chosen ? QString::fromStdString(*chosen) : QString();
}

std::optional<QString> LanguageArgument(const QStringList& arguments)
{
    const QString option = QStringLiteral("--language");
    // Index 0, the program's name, is skipped. Both "--language de" and "--language=de" are read,
    // and the first occurrence wins; "--language" as the last argument gives an empty string,
    // which ProgramLanguage turns down.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option) {
            return arguments.value(i + 1);
        }
        if (arguments[i].startsWith(option + u'=')) {
            return arguments[i].mid(option.size() + 1);
        }
    }
    return std::nullopt;
}

QString UnknownLanguageMessage(const QString& requested, const QTranslator* texts)
{
    const QString choices = SpokenLanguages().join(QStringLiteral(", "));
    // A missing value and an unknown one get different messages, and both list the languages the
    // program speaks; with a null translator they come out in German.
    if (requested.isEmpty()) {
        return Translated(texts, "Translations",
                          QT_TRANSLATE_NOOP("Translations", "--language braucht eine Sprache: %1"))
            .arg(choices);
    }
    return Translated(texts, "Translations",
                      QT_TRANSLATE_NOOP("Translations", "--language kennt „%1“ nicht; möglich sind: %2"))
        .arg(requested, choices);
}

std::unique_ptr<QTranslator> ProgramTranslator(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    // Null when no file for the language loads.
    if (!translator->load(TextsPrefix + language, TranslationFolder)) {
        return nullptr;
    }
    return translator;
}

QString Translated(const QTranslator* texts, const char* context, const char* text)
{
    const QString translated = texts != nullptr ? texts->translate(context, text) : QString();
    // A null translator or a missing entry both give an empty translation, and then the original
    // UTF-8 text is used.
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString TranslatedText(std::string_view context, std::string_view german)
{
    // The views need not end in a NUL, which translate() expects.
    const QByteArray contextName(context.data(), static_cast<qsizetype>(context.size()));
    const QByteArray text(german.data(), static_cast<qsizetype>(german.size()));
    // Goes through the translators installed on the application, so the result depends on the last
    // InstallTranslations call.
    return QCoreApplication::translate(contextName.constData(), text.constData());
}

void InstallTranslations(const QString& language)
{
    // The previous translators are removed and deleted first, so switching languages, as
    // make-assets does once per page, never stacks two languages.
    for (const QPointer<QTranslator>& translator : Installed()) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    Installed().clear();
    // The language is recorded even when no translation file for it loads.
    InstalledCode() = language;
    if (auto texts = ProgramTranslator(language)) {
        Install(std::move(texts));
    }
    auto qtTexts = std::make_unique<QTranslator>();
    // Qt's own texts for the language are optional; when Qt's translation folder has no qtbase
    // file for it, only the program's translator is installed.
    if (qtTexts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Install(std::move(qtTexts));
    }
}

QString InstalledLanguage()
{
    // The last language given to InstallTranslations, or the source language if it has never been
    // called.
    return InstalledCode();
}

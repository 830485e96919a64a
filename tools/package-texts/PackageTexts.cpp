// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/package-texts/PackageTexts.h"

#include "texts/LanguageChoice.h"
#include "texts/Translatable.h"

#include <QRegularExpression>

#include <array>
#include <string_view>

namespace {

// key is the name written between @ signs in the templates; german is the source text and, in the
// context Packaging, the lookup key for its translations.
struct PackageText {
    std::string_view key;
    const char* german;
};

// QT_TRANSLATE_NOOP only marks each string for the translation tools and leaves it unchanged, so
// the array holds the plain German texts.
constexpr std::array Texts{
    PackageText{"GenericName", QT_TRANSLATE_NOOP("Packaging", "Feldlinien am Induktionsring")},
    PackageText{
        "Comment",
        QT_TRANSLATE_NOOP("Packaging", "Zeichnet die Magnetfeldlinien des Thomsonschen Ringversuchs (Lenzsche Regel)")},
    //: Search words of the desktop entry, each ended by a semicolon.
    PackageText{"Keywords", QT_TRANSLATE_NOOP("Packaging", "Physik;Magnet;Induktion;Lenz;Feldlinien;")},
    PackageText{"Summary", QT_TRANSLATE_NOOP("Packaging", "Magnetfeldlinien des Ringversuchs zur Lenzschen Regel")},
    PackageText{"Experiment",
                QT_TRANSLATE_NOOP("Packaging",
                                  "Induktar zeichnet für den Physikunterricht die Magnetfeldlinien des Ringversuchs. "
                                  "Ein Aluminiumring hängt vor einem Elektromagneten: Beim Einschalten wird der Ring "
                                  "abgestoßen, beim Ausschalten angezogen.")},
    PackageText{"Features",
                QT_TRANSLATE_NOOP("Packaging",
                                  "Das Programm zeigt das Feld des im Ring induzierten Stroms, das Feld des "
                                  "Elektromagneten oder beide addiert, beim Ein- oder Ausschalten, mit verschiebbarem "
                                  "Magneten, mehreren Färbungen und Zeichen für die Richtung des induzierten Stroms, "
                                  "als Elektronenflussrichtung oder als technische Stromrichtung. Die Bilder lassen "
                                  "sich für Arbeitsblätter kopieren oder speichern. Das Programm spricht Deutsch und "
                                  "Englisch.")},
};

// Linear search by exact key; an unknown key gives nullptr, which ExpandPackageTemplate reports as
// an error.
const char* GermanText(QStringView key)
{
    for (const PackageText& text : Texts) {
        if (key == QLatin1String(text.key.data(), static_cast<qsizetype>(text.key.size()))) {
            return text.german;
        }
    }
    return nullptr;
}

// Key=@Text@ in a desktop entry.
const QRegularExpression& DesktopLine()
{
    // Matches a whole line: capture 1 is the desktop key and capture 2 the text's name, so
    // "Comment=@Comment@" gives Comment and Comment. It is static so that it is compiled once.
    static const QRegularExpression line(QStringLiteral(R"(^(\w+)=@(\w+)@$)"));
    return line;
}

// <element>@Text@</element> in XML.
const QRegularExpression& XmlLine()
{
    // Captures the indentation, the element and the text's name, and the backreference \2 demands
    // a matching closing tag: "  <summary>@Summary@</summary>" gives "  ", summary and Summary.
    static const QRegularExpression line(QStringLiteral(R"(^(\s*)<(\w+)>@(\w+)@</\2>$)"));
    return line;
}

// The line in one language; `marked` when it is a translation.
QString LineIn(const QRegularExpressionMatch& desktop, const QRegularExpressionMatch& xml, const QString& language,
               const QString& text, bool marked)
{
    if (desktop.hasMatch()) {
        // A desktop translation carries its language in brackets after the key, as Comment[de]=…;
        // desktop values are written unescaped.
        const QString mark = marked ? u'[' + language + u']' : QString();
        return desktop.captured(1) + mark + u'=' + text;
    }
    // An XML line keeps its indentation, and the text is HTML-escaped so that an &, < or > in a
    // translation cannot break the document.
    const QString mark = marked ? QStringLiteral(" xml:lang=\"%1\"").arg(language) : QString();
    return QStringLiteral("%1<%2%3>%4</%2>").arg(xml.captured(1), xml.captured(2), mark, text.toHtmlEscaped());
}

} // namespace

ExpandedTemplate ExpandPackageTemplate(const QString& source, const QStringList& languages, const TextIn& textIn)
{
    // The fallback language's line is written unmarked, as the one desktops show when they have no
    // translation.
    const QString fallback =
        QString::fromUtf8(induktar::FallbackLanguage.data(), static_cast<qsizetype>(induktar::FallbackLanguage.size()));
    ExpandedTemplate expanded;
    QStringList lines;
    for (const QString& line : source.split(u'\n')) {
        // Lines without @ are copied unchanged. A line with an @ must match one of the two forms
        // exactly, and the first line that does not stops the expansion with an error and no text.
        if (!line.contains(u'@')) {
            lines << line;
            continue;
        }
        const QRegularExpressionMatch desktop = DesktopLine().match(line);
        const QRegularExpressionMatch xml = XmlLine().match(line);
        if (!desktop.hasMatch() && !xml.hasMatch()) {
            expanded.error = QStringLiteral("a text must stand alone on its line: %1").arg(line.trimmed());
            return expanded;
        }
        // When both forms match, the desktop reading wins.
        const QString key = desktop.hasMatch() ? desktop.captured(2) : xml.captured(3);
        const char* german = GermanText(key);
        if (german == nullptr) {
            expanded.error = QStringLiteral("no text is called %1").arg(key);
            return expanded;
        }
        lines << LineIn(desktop, xml, fallback, textIn(fallback, german), false);
        // The other languages follow in the order given; the fallback is skipped here so that its
        // line does not appear twice.
        for (const QString& language : languages) {
            if (language != fallback) {
                lines << LineIn(desktop, xml, language, textIn(language, german), true);
            }
        }
    }
    // Splitting and joining on the same character keeps a trailing newline: "a\n" splits into "a"
    // and "", which join back to "a\n".
    expanded.text = lines.join(u'\n');
    return expanded;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/package-texts/PackageTexts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

// Marks each text with the language it was asked for.
QString Tagged(const QString& language, const char* german)
{
    // Prefixing the requested language lets each expected line show which language filled it:
    // asked for "en" with the German text Feldlinien am Induktionsring, this returns
    // "en:Feldlinien am Induktionsring".
    return language + u':' + QString::fromUtf8(german);
}

// Asks for de, en and fr in that order. The expected output shows that English fills the bare key
// wherever it stands in the list, and the other languages follow in list order.
ExpandedTemplate Expand(const QString& source)
{
    return ExpandPackageTemplate(source, {"de", "en", "fr"}, Tagged);
}

// A missing or unreadable file gives an empty string, which the callers' ASSERT_FALSE stops on
// before any content check.
QString Written(const char* path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(PackageTexts, DesktopEntryKeysInEveryLanguage)
{
    const ExpandedTemplate expanded =
        Expand("[Desktop Entry]\nName=Induktar\nGenericName=@GenericName@\nExec=induktar");
    EXPECT_TRUE(expanded.error.isEmpty()) << expanded.error.toStdString();
    // Only the placeholder line grows. Name and Exec pass through untouched, and no trailing
    // newline is added.
    EXPECT_EQ(expanded.text.toStdString(), "[Desktop Entry]\n"
                                           "Name=Induktar\n"
                                           "GenericName=en:Feldlinien am Induktionsring\n"
                                           "GenericName[de]=de:Feldlinien am Induktionsring\n"
                                           "GenericName[fr]=fr:Feldlinien am Induktionsring\n"
                                           "Exec=induktar");
}

// The texts are escaped for XML; the indentation stays.
TEST(PackageTexts, XmlElementsInEveryLanguage)
{
    // The lambda ignores the text it is asked for and returns the three characters XML must
    // escape, so escaping is tested apart from any translation.
    const ExpandedTemplate expanded =
        ExpandPackageTemplate("<c>\n  <summary>@Summary@</summary>\n</c>", {"de", "en"},
                              [](const QString& language, const char*) { return language + " <&>"; });
    EXPECT_TRUE(expanded.error.isEmpty()) << expanded.error.toStdString();
    // English keeps the plain element. Every other language gets a copy with xml:lang on a line of
    // its own, at the placeholder line's indentation.
    EXPECT_EQ(expanded.text.toStdString(), "<c>\n"
                                           "  <summary>en &lt;&amp;&gt;</summary>\n"
                                           "  <summary xml:lang=\"de\">de &lt;&amp;&gt;</summary>\n"
                                           "</c>");
}

TEST(PackageTexts, RefusesWhatItCannotTranslate)
{
    // Both desktop and XML forms are refused for an unknown name and for a placeholder that shares
    // its line with other text. The line error quotes the whole line.
    EXPECT_EQ(Expand("Comment=@Nothing@").error.toStdString(), "no text is called Nothing");
    EXPECT_EQ(Expand("Comment=Draw @Comment@").error.toStdString(),
              "a text must stand alone on its line: Comment=Draw @Comment@");
    EXPECT_EQ(Expand("<p>@Features@ and more</p>").error.toStdString(),
              "a text must stand alone on its line: <p>@Features@ and more</p>");
}

// What the build installs: English where a desktop has no translation,
// German where it speaks German, and nothing left untranslated.
TEST(PackageTexts, TheBuiltDesktopEntrySpeaksBothLanguages)
{
    const QString entry = Written(DESKTOP_ENTRY);
    ASSERT_FALSE(entry.isEmpty());
    // The newline at both ends makes each needle match one whole line, so the text cannot be found
    // inside a longer line.
    EXPECT_TRUE(
        entry.contains("\nComment=Draw the magnetic field lines of the induction-ring experiment (Lenz's rule)\n"));
    EXPECT_TRUE(entry.contains(QString::fromUtf8(
        "\nComment[de]=Zeichnet die Magnetfeldlinien des Thomsonschen Ringversuchs (Lenzsche Regel)\n")));
    EXPECT_TRUE(entry.contains("\nKeywords=physics;magnet;induction;Lenz;field lines;\n"));
    EXPECT_TRUE(entry.contains("\nKeywords[de]=Physik;Magnet;Induktion;Lenz;Feldlinien;\n"));
    // No @ left anywhere means every placeholder was replaced.
    EXPECT_FALSE(entry.contains(u'@'));
}

TEST(PackageTexts, TheBuiltAppStreamDataSpeaksBothLanguages)
{
    const QString data = Written(APPSTREAM_DATA);
    ASSERT_FALSE(data.isEmpty());
    EXPECT_TRUE(data.contains("<summary>Magnetic field lines of the induction-ring experiment</summary>"));
    EXPECT_TRUE(
        data.contains(QString::fromUtf8("<summary xml:lang=\"de\">Magnetfeldlinien des Ringversuchs zur Lenzschen "
                                        "Regel</summary>")));
    // The paragraphs are checked by their opening tag and first words, so the rest of the
    // description may change without breaking the test.
    EXPECT_TRUE(data.contains("<p>Induktar draws the magnetic field lines"));
    EXPECT_TRUE(data.contains(QString::fromUtf8("<p xml:lang=\"de\">Induktar zeichnet")));
    EXPECT_FALSE(data.contains("@Features@"));
}

} // namespace

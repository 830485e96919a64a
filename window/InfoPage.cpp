// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/InfoPage.h"

#include "window/InfoPicture.h"

#include "texts/InfoText.h"
#include "texts/LanguageChoice.h"
#include "translations/Translations.h"

#include <QFile>
#include <QStringList>

namespace {

QString Text(std::string_view german)
{
    // The German text is the key; it is looked up in the info context of the installed
    // translation.
    return TranslatedText(induktar::InfoContext, german);
}

} // namespace

QImage LoadInfoPicture(double scale)
{
    // PictureIn picks the picture's file name for the installed language, and the picture is read
    // from the compiled-in resources under :/assets/.
    const std::string name = induktar::PictureIn("info.jpg", InstalledLanguage().toStdString());
    QFile file(QStringLiteral(":/assets/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A resource that cannot be opened gives a null image, just as an undecodable one does.
        return {};
    }
    return DecodeJpeg(file.readAll(), scale);
}

QString InfoPageTitle()
{
    return Text(induktar::InfoTitle);
}

QString InfoPageText()
{
    QStringList parts;
    for (const induktar::InfoSection& section : induktar::InfoSections) {
        // Each section becomes its heading with a full stop, then its text; heading "A" and text
        // "B" read "A. B". The meanings of dot and cross follow, all joined by single spaces.
        parts << Text(section.heading) + u'.' << Text(section.text);
    }
    parts << Text(induktar::DotMeaning) << Text(induktar::CrossMeaning);
    return parts.join(u' ');
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Writes the pictures of assets/ into the folder given on the command line:
// the two scene backdrops, the two current markers and the info page in every
// language the program speaks.

#include "tools/make-assets/InfoPage.h"
#include "tools/make-assets/MarkerPictures.h"
#include "tools/make-assets/ScenePictures.h"
#include "window/OffscreenPlatform.h"

#include "texts/LanguageChoice.h"
#include "translations/Translations.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

// The page is set in Liberation Sans; a silent fallback to another family would
// change every line break, so refuse to write it with anything else.
bool PageFontAvailable()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    return QFontInfo(font).family() == QStringLiteral("Liberation Sans");
}

// PNGs as 24-bit RGB without alpha, at the strongest compression.
bool WritePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0);
    return writer.write(image.convertToFormat(QImage::Format_RGB888));
}

bool WriteFile(const QByteArray& content, const QString& path)
{
    QFile file(path);
    return !content.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.flush();
}

// One info page for every language the program speaks, each in its own file.
bool WriteInfoPages(const QDir& folder, const QImage& dot, const QImage& cross, QTextStream& err)
{
    for (const QString& language : SpokenLanguages()) {
        InstallTranslations(language);
        const std::optional<QImage> info = InfoPage(dot, cross);
        if (!info) {
            err << "the info text in " << language << " does not fit on the page\n";
            return false;
        }
        const std::string name = induktar::PictureIn("info.jpg", language.toStdString());
        if (!WriteFile(InfoPageJpeg(*info), folder.filePath(QString::fromStdString(name)))) {
            err << "cannot write " << QString::fromStdString(name) << " into " << folder.path() << '\n';
            return false;
        }
    }
    return true;
}

bool WriteAll(const QDir& folder, QTextStream& err)
{
    const QImage dot = DotMarker();
    const QImage cross = CrossMarker();
    const bool written = WritePng(SceneOnWhite(), folder.filePath(QStringLiteral("scene-white.png"))) &&
                         WritePng(SceneOnBlack(), folder.filePath(QStringLiteral("scene-black.png"))) &&
                         WritePng(dot, folder.filePath(QStringLiteral("marker-dot.png"))) &&
                         WritePng(cross, folder.filePath(QStringLiteral("marker-cross.png")));
    if (!written) {
        err << "cannot write the pictures into " << folder.path() << '\n';
        return false;
    }
    return WriteInfoPages(folder, dot, cross, err);
}

} // namespace

int main(int argc, char* argv[])
{
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: induktar-make-assets OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists()) {
        err << "no such folder: " << folder.path() << '\n';
        return 1;
    }
    if (!PageFontAvailable()) {
        err << "the font Liberation Sans is not installed\n";
        return 1;
    }
    return WriteAll(folder, err) ? 0 : 1;
}

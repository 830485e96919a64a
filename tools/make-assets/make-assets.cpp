// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Writes the pictures of assets/ into the folder given on the command line:
// the two scene backdrops, the two current markers and the info page.

#include "tools/make-assets/InfoPage.h"
#include "tools/make-assets/MarkerPictures.h"
#include "tools/make-assets/ScenePictures.h"
#include "window/OffscreenPlatform.h"

#include <QDir>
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

bool WriteJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setOptimizedWrite(true);
    return writer.write(image);
}

bool WriteAll(const QDir& folder, QTextStream& err)
{
    const QImage dot = DotMarker();
    const QImage cross = CrossMarker();
    const std::optional<QImage> info = InfoPage(dot, cross);
    if (!info) {
        err << "the info text does not fit on the page\n";
        return false;
    }
    const bool written = WritePng(SceneOnWhite(), folder.filePath(QStringLiteral("scene-white.png"))) &&
                         WritePng(SceneOnBlack(), folder.filePath(QStringLiteral("scene-black.png"))) &&
                         WritePng(dot, folder.filePath(QStringLiteral("marker-dot.png"))) &&
                         WritePng(cross, folder.filePath(QStringLiteral("marker-cross.png"))) &&
                         WriteJpeg(*info, folder.filePath(QStringLiteral("info.jpg")));
    if (!written) {
        err << "cannot write the pictures into " << folder.path() << '\n';
    }
    return written;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/PictureSaving.h"

#include "window/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// JPEG's usual quality blurs one-pixel lines; worksheets want them crisp.
constexpr int JpegQuality = 95;

const QRegularExpression& SuffixPattern()
{
    // Matches each "*.ext" in a filter and captures ext; as a function-local static it is compiled
    // once and shared by OfferedSuffixes and SuffixOfFilter.
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    return pattern;
}

// Every suffix the filters offer, lower case.
QStringList OfferedSuffixes(const QStringList& filters)
{
    QStringList suffixes;
    for (const QString& filter : filters) {
        // Every pattern of a filter counts: "JPEG-Bild (*.jpg *.jpeg)" gives jpg and jpeg.
        for (const QRegularExpressionMatch& match : SuffixPattern().globalMatch(filter)) {
            suffixes << match.captured(1);
        }
    }
    return suffixes;
}

bool IsPictureSuffix(const QString& suffix)
{
    // The suffix is lowered before the lookup, so "PNG" counts as png.
    return OfferedSuffixes(PictureFileFilters()).contains(suffix.toLower());
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("PictureSaving", text);
}

QString CannotWrite()
{
    return Tr(QT_TRANSLATE_NOOP("PictureSaving", "„%1“ lässt sich nicht schreiben (%2)."));
}

bool Fail(QString* error, const QString& reason)
{
    // error may be null; the false return lets callers write return Fail(...).
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

} // namespace

QStringList PictureFileFilters()
{
    return {
        Tr(QT_TRANSLATE_NOOP("PictureSaving", "PNG-Bild (*.png)")),
        Tr(QT_TRANSLATE_NOOP("PictureSaving", "JPEG-Bild (*.jpg *.jpeg)")),
        Tr(QT_TRANSLATE_NOOP("PictureSaving", "BMP-Bild (*.bmp)")),
        Tr(QT_TRANSLATE_NOOP("PictureSaving", "SVG-Bild (*.svg)")),
        Tr(QT_TRANSLATE_NOOP("PictureSaving", "PDF-Dokument (*.pdf)")),
    };
}

QString SuffixOfFilter(const QString& filter)
{
    const QRegularExpressionMatch match = SuffixPattern().match(filter);
    // Only the first match is used; a filter with no pattern falls back to png.
    return match.hasMatch() ? match.captured(1) : QStringLiteral("png");
}

QString PictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures location is used only when it is named and is an existing folder.
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString WithOfferedSuffix(const QString& path, const QStringList& filters, const QString& suffix)
{
    // The suffix is compared in lower case, so "Bild.PNG" is kept as it is.
    if (OfferedSuffixes(filters).contains(QFileInfo(path).suffix().toLower())) {
        return path;
    }
    // A trailing dot is not doubled: "Versuch." becomes "Versuch.png".
    return path.endsWith(u'.') ? path + suffix : path + u'.' + suffix;
}

bool IsVectorSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    return lower == QStringLiteral("svg") || lower == QStringLiteral("pdf");
}

bool WritePicture(const QImage& picture, const QString& path, QString* error)
{
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo target(path);
    // SVG and PDF are offered but refused here, because they are written from vector data through
    // WriteEncodedPicture.
    if (!IsPictureSuffix(target.suffix()) || IsVectorSuffix(target.suffix())) {
        return Fail(
            error,
            Tr(QT_TRANSLATE_NOOP("PictureSaving", "„%1“ endet nicht auf .png, .jpg, .jpeg oder .bmp.")).arg(name));
    }
    if (target.isDir()) {
        return Fail(error, Tr(QT_TRANSLATE_NOOP("PictureSaving", "„%1“ ist ein Ordner.")).arg(name));
    }
    // Encoded in memory first: a full disk then fails the plain write below,
    // not Qt's image writer half-way through a picture.
    const QByteArray format = target.suffix().toLower().toLatin1();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // The quality setting applies only to JPEG; the other formats are written with the writer's
    // defaults.
    if (format == "jpg" || format == "jpeg") {
        writer.setQuality(JpegQuality);
    }
    if (!writer.write(picture)) {
        return Fail(error, CannotWrite().arg(name, writer.errorString()));
    }
    return WriteEncodedPicture(encoded, path, error);
}

bool WriteEncodedPicture(const QByteArray& encoded, const QString& path, QString* error)
{
    const QString name = QDir::toNativeSeparators(path);
    // Checked again here because vector pictures come to this function directly, not through
    // WritePicture.
    if (QFileInfo(path).isDir()) {
        return Fail(error, QStringLiteral("„%1“ ist ein Ordner.").arg(name));
    }
    // PdfPicture returns an empty array on failure; that case is reported instead of being written
    // as an empty file.
    if (encoded.isEmpty()) {
        return Fail(error, QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(name));
    }
    if (const auto failure = WriteFileAtomically(path, encoded)) {
        // A failure at the Create stage gets the "cannot create" wording and any other stage the
        // "cannot write" one, with the reason in %2.
        const QString text = failure->stage == FileWriteFailure::Stage::Create
                                 ? Tr(QT_TRANSLATE_NOOP("PictureSaving", "„%1“ lässt sich nicht anlegen (%2)."))
                                 : CannotWrite();
        return Fail(error, text.arg(name, failure->reason));
    }
    return true;
}

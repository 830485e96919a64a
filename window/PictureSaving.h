// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Putting the picture of the drawing area into a file for a worksheet.

// The file types the save dialog offers, PNG first, SVG and PDF last.
QStringList PictureFileFilters();

// The suffix a name typed without one gets under this filter: "png" for
// "PNG-Bild (*.png)", the first pattern of a filter with several.
QString SuffixOfFilter(const QString& filter);

// Where the save dialog opens: the user's pictures folder, or the home folder
// when there is none. Creates nothing.
QString PictureFolder();

// The path as given when it already ends in a suffix the filters offer,
// otherwise with `suffix` appended ("Versuch 1.2" becomes "Versuch 1.2.png").
QString WithOfferedSuffix(const QString& path, const QStringList& filters, const QString& suffix);

// True for the suffixes of the pictures that stay sharp at any size: svg and pdf.
bool IsVectorSuffix(const QString& suffix);

// Writes the picture in the file type its suffix names. The file appears only
// once it is complete; on failure an existing file keeps its old content, no
// partial file is left, and `error` says why in the program's language.
bool WritePicture(const QImage& picture, const QString& path, QString* error);

// The same for a picture already encoded in the type its suffix names (SVG, PDF).
bool WriteEncodedPicture(const QByteArray& encoded, const QString& path, QString* error);

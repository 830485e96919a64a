// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

inline constexpr int InfoPageWidth = 699;
inline constexpr int InfoPageHeight = 550;

// The info page shown over the drawing area: the experiment, Lenz's rule, what the
// program draws and what the two markers mean, with the markers themselves, in
// the language of the installed translations.
// Empty when the text does not fit the page, so a wording change cannot silently
// cut off its last lines.
std::optional<QImage> InfoPage(const QImage& dotMarker, const QImage& crossMarker);

// The page as the JPEG file that assets/ holds.
QByteArray InfoPageJpeg(const QImage& page);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>
#include <QString>

// The info page in the program's language.

// The picture compiled into the program, decoded for `scale` device pixels per
// pixel of its own (DecodeJpeg); null if it cannot be read.
QImage LoadInfoPicture(double scale = 1.0);

// What the page says, for screen readers, which cannot read the picture: its
// title, and all its text.
QString InfoPageTitle();
QString InfoPageText();

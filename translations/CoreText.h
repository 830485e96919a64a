// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QString>

#include <string_view>

// A text of the Qt-free core, UTF-8 and not necessarily NUL-terminated, as Qt's.
inline QString CoreText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string_view>
#include <vector>

namespace induktar {

// One translated text: in `language`, the German `source` of `context` reads `translation`.
struct TranslationEntry {
    std::string_view language;
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// Every translation of the .ts files, sorted by language, context and source.
// The build writes this table from translations/*.ts.
const std::vector<TranslationEntry>& TranslationEntries();

// The languages the table holds, German (the source) not among them.
const std::vector<std::string_view>& TranslatedLanguages();

} // namespace induktar

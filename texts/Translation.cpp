// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/Translation.h"

#include "texts/LanguageChoice.h"
#include "texts/TranslationTable.h"

#include <algorithm>
#include <tuple>

namespace induktar {

std::string_view Translated(std::string_view context, std::string_view german, std::string_view language)
{
    const std::vector<TranslationEntry>& entries = TranslationEntries();
    const auto key = [](const TranslationEntry& e) { return std::tie(e.language, e.context, e.source); };
    const auto wanted = std::tie(language, context, german);
    const auto found = std::lower_bound(entries.begin(), entries.end(), wanted,
                                        [&](const TranslationEntry& e, const auto& w) { return key(e) < w; });
    if (found != entries.end() && key(*found) == wanted) {
        return found->translation;
    }
    return german;
}

std::vector<std::string> SpokenLanguages()
{
    std::vector<std::string> languages{std::string(SourceLanguage)};
    for (std::string_view language : TranslatedLanguages()) {
        languages.emplace_back(language);
    }
    return languages;
}

std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t digit = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && digit >= 1 && digit <= arguments.size()) {
            text += *(arguments.begin() + (digit - 1));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace induktar

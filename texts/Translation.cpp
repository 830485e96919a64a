// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/Translation.h"

#include "texts/LanguageChoice.h"
#include "texts/TranslationTable.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace induktar {

// Binary search over the table, which must stay sorted by language, context and source; the key
// tuples compare in that same order. A text with no entry comes back as the German argument
// itself, so the result may point into the caller's text.
std::string_view Translated(std::string_view context, std::string_view german, std::string_view language)
{
    const std::vector<TranslationEntry>& entries = TranslationEntries();
    const auto key = [](const TranslationEntry& e) { return std::tie(e.language, e.context, e.source); };
    const auto wanted = std::tie(language, context, german);
    const auto found = std::lower_bound(entries.begin(), entries.end(), wanted,
                                        [&](const TranslationEntry& e, const auto& w) { return key(e) < w; });
    // lower_bound yields the first entry not below the key, which may be a neighbour or the end,
    // so only an equal key counts as found.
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

std::string Translation::operator()(std::string_view german) const
{
    return translate ? translate(german) : std::string(german);
}

Translation TranslationInto(std::string_view language, std::string_view context)
{
    // Language and context are copied into the closure, so the Translation may outlive the views
    // it was made from; only the source language keeps the decimal comma.
    return {[language = std::string(language), context = std::string(context)](std::string_view german) {
                return std::string(Translated(context, german, language));
            },
            language == SourceLanguage};
}

// Only one digit follows a marker: with arguments {"a", "b"}, "%2 zu %1" gives "b zu a", "%3" and
// "%0" stay as written, and "%10" gives "a0".
std::string Filled(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const auto index = marker ? static_cast<std::size_t>(text[i + 1] - '1') : arguments.size();
        if (index < arguments.size()) {
            out += *(arguments.begin() + index);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace induktar

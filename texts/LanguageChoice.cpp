// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace induktar {

std::string LanguageOf(std::string_view tag)
{
    // find_first_of gives npos when the tag has no separator, and substr(0, npos) then keeps the
    // whole tag: "DE" stays whole before lowering, "de_CH.UTF-8" stops at the underscore, and an
    // empty tag gives an empty language.
    const std::string_view language = tag.substr(0, tag.find_first_of("-_.@"));
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<std::string> ChooseLanguage(std::span<const std::string> preferred, std::span<const std::string> spoken,
                                          std::string_view requested)
{
    // The comparison is exact and case-sensitive, so `spoken` must hold codes in the same lower
    // case that LanguageOf produces.
    const auto speaks = [spoken](std::string_view language) {
        return std::find(spoken.begin(), spoken.end(), language) != spoken.end();
    };
    if (!requested.empty()) {
        // The requested code is compared as given, not passed through LanguageOf: "DE" or "de-AT"
        // match only if `spoken` lists them that way.
        return speaks(requested) ? std::optional<std::string>(requested) : std::nullopt;
    }
    for (const std::string& tag : preferred) {
        // The first spoken language wins: preferred {"fr-FR", "de-AT"} with spoken {"de", "en"}
        // gives "de".
        if (std::string language = LanguageOf(tag); speaks(language)) {
            return language;
        }
    }
    // The fallback is returned even when `spoken` does not list it.
    return std::string(FallbackLanguage);
}

std::string PictureIn(std::string_view picture, std::string_view language)
{
    if (language == SourceLanguage) {
        return std::string(picture);
    }
    // With no dot, rfind returns npos and min clamps it to the size, so the code goes at the end:
    // "info" becomes "info-en".
    const std::size_t dot = std::min(picture.rfind('.'), picture.size());
    return std::string(picture.substr(0, dot)) + "-" + std::string(language) + std::string(picture.substr(dot));
}

} // namespace induktar

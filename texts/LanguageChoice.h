// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace induktar {

// Every text is written in German; each translation adds a language.
inline constexpr std::string_view SourceLanguage = "de";
// What a class gets whose languages the program does not speak.
inline constexpr std::string_view FallbackLanguage = "en";

// The language of a tag as the system or a browser writes it, in lower case:
// "de" for "de-AT", "de_CH.UTF-8", "de-Latn-DE" or "DE".
std::string LanguageOf(std::string_view tag);

// The language the program speaks, by its code ("de", "en"). A requested
// language (--language) wins and must be one of `spoken`, or there is none.
// Otherwise the first of the user's languages, most preferred first, that the
// program speaks, and English where it speaks none of them.
std::optional<std::string> ChooseLanguage(std::span<const std::string> preferred, std::span<const std::string> spoken,
                                          std::string_view requested = {});

// The file of a picture with text in a language: the table's name for German,
// the language the pictures are first drawn in, and the language's code
// before the suffix for a translation ("info-en.jpg" for "info.jpg").
std::string PictureIn(std::string_view picture, std::string_view language);

} // namespace induktar

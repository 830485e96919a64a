// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace induktar {

// A text of the program in a language. Every text is written in German and
// marked for Qt's translation tools; the translations come from the same .ts
// files as the desktop's.
std::string_view Translated(std::string_view context, std::string_view german, std::string_view language);

// German and every language the table translates into, German first.
std::vector<std::string> SpokenLanguages();

// How the core's German texts of one context turn into the shown language,
// handed to the routines that write texts.
struct Translation {
    // The text in the shown language for a German original; none keeps German.
    std::function<std::string(std::string_view german)> translate;
    bool decimalComma = true; // German writes 0,5; English 0.5

    std::string operator()(std::string_view german) const;
    char Separator() const { return decimalComma ? ',' : '.'; }
};

// The texts of `context` in `language`, from the translations of the .ts files.
Translation TranslationInto(std::string_view language, std::string_view context);

// The text with %1, %2, ... replaced by the arguments, as Qt's arg() does:
// translations may put them in another order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace induktar

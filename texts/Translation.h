// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace induktar {

// How a front end turns the core's German texts into its language: the core
// marks its texts, the front end translates them (Qt, or the page's tables).
struct Translation {
    // The text in the shown language for a German original; none keeps German.
    std::function<std::string(std::string_view german)> translate;
    bool decimalComma = true; // German writes 0,5; English 0.5

    std::string operator()(std::string_view german) const;
    char Separator() const { return decimalComma ? ',' : '.'; }
};

// The text with %1, %2, ... replaced by the arguments, as Qt's arg() does:
// translations may put them in another order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace induktar

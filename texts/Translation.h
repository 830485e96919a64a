// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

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

// `pattern` with %1, %2, ... replaced by the arguments, as Qt's QString::arg
// does for a translated text whose words may change their order.
std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"

#include <string>
#include <string_view>

namespace induktar::web {

// The pieces of the JSON texts the page reads from the core.

// A JSON string of UTF-8 text.
void Quoted(std::string& out, std::string_view text);
// "key":
void Key(std::string& out, std::string_view key);
// "#rrggbb" from the core's 0x00BBGGRR.
void Colour(std::string& out, Color color);
// ,"key":value for a number, a flag or a text.
void Field(std::string& out, std::string_view key, int value);
void Field(std::string& out, std::string_view key, bool value);
void Field(std::string& out, std::string_view key, std::string_view value);

} // namespace induktar::web

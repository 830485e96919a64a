// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/JsonText.h"

#include <cstdio>

namespace induktar::web {

void Quoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            // The buffer of 8 holds the backslash, 'u', four hex digits and the terminating NUL.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c; // UTF-8 passes through
        }
    }
    out += '"';
}

void Key(std::string& out, std::string_view key)
{
    Quoted(out, key);
    out += ':';
}

void Colour(std::string& out, Color color)
{
    char css[16];
    // The written text is ten characters plus its NUL, so 16 bytes is enough.
    std::snprintf(css, sizeof css, "\"#%02x%02x%02x\"", RedOf(color), GreenOf(color), BlueOf(color));
    out += css;
}

void Field(std::string& out, std::string_view key, int value)
{
    // The comma comes first, so a Field can never be an object's first member; callers write an
    // opening key before it.
    out += ',';
    Key(out, key);
    out += std::to_string(value);
}

void Field(std::string& out, std::string_view key, bool value)
{
    out += ',';
    Key(out, key);
    out += value ? "true" : "false";
}

void Field(std::string& out, std::string_view key, std::string_view value)
{
    out += ',';
    Key(out, key);
    Quoted(out, value);
}

} // namespace induktar::web

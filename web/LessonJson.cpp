// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/LessonJson.h"

#include "web/JsonText.h"

namespace induktar::web {

std::string LessonJson(const ParsedSettings& parsed, std::string_view language)
{
    const LessonSettings& lesson = parsed.settings;
    std::string out = "{\"operations\":[";
    bool first = true;
    for (const auto& [role, value] : OperationsFor(lesson)) {
        // Each operation becomes a [role,value] pair, in the order OperationsFor gives, with the
        // role as its integer value.
        out += (first ? "[" : ",[") + std::to_string(static_cast<int>(role)) + "," + std::to_string(value) + "]";
        first = false;
    }
    out += "]";
    // An address without a convention gives -1.
    Field(out, "convention", lesson.convention ? static_cast<int>(*lesson.convention) : -1);
    Field(out, "language", lesson.language);
    // The note follows the address's own language where it named one. For example, an address with
    // language "en" gets its note in that language even when the page speaks another; otherwise
    // `language` is used.
    const std::string shown = lesson.language.empty() ? std::string(language) : lesson.language;
    Field(out, "note", AddressNote(parsed.refused, TranslationInto(shown, SettingsContext)));
    out += "}";
    return out;
}

} // namespace induktar::web

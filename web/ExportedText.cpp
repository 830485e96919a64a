// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/ExportedText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace induktar::web {

std::string_view TextIn(const char* text, int size)
{
    return size > 0 ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

std::vector<std::string_view> PartsOf(std::string_view text)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\0'), text.size());
        parts.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

char* TextOut(std::string_view text)
{
    // malloc, so that induktar_free frees what either side allocated.
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

} // namespace induktar::web

// Room for `size` bytes the page writes a text into; freed with induktar_free.
INDUKTAR_EXPORT char* induktar_alloc(int size)
{
    return static_cast<char*>(std::malloc(static_cast<std::size_t>(std::max(size, 1))));
}

INDUKTAR_EXPORT void induktar_free(char* text)
{
    std::free(text);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string>
#include <string_view>

namespace induktar::web {

// Every text the page shows besides the window's captions, in `language`, as
// one JSON object: "texts" and "start" by their keys (texts/PageTexts.h),
// "info" (the info page's "title", "sections" of "heading" and "text", and the
// markers' meanings "dot" and "cross") and "languages", each language the
// program speaks with its "code" and its own "name".
std::string PageTextsJson(std::string_view language);

} // namespace induktar::web

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string>
#include <string_view>

namespace induktar::web {

// The core's window layout as one JSON object, for the page to build its
// elements from: the window's caption, size, colours and fonts, every control
// in creation order with its caption in `language`, the radio groups with the
// label that names each, the keyboard order and the slider's range.
std::string LayoutJson(std::string_view language);

} // namespace induktar::web

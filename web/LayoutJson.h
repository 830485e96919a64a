// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string>
#include <string_view>

#include "layout/WindowLayout.h"

namespace induktar::web {

// A window's layout as one JSON object, for the page to build its elements
// from: the window's caption, size, colours and fonts, every control in
// creation order with its caption in `language` (a slider with its range), the
// radio groups with the label that names each, and the keyboard order.
std::string LayoutJson(const WindowTable& window, std::string_view language);

} // namespace induktar::web

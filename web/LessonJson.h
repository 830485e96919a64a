// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/SettingsGrammar.h"

#include <string>
#include <string_view>

namespace induktar::web {

// The settings of the page's address as the page carries them out:
// {"operations":[[role,value],...],"convention":-1|0|1,"language":"en"|"",
// "note":"..."}, the operations as OperationsFor lists them, the convention
// as the page numbers it (-1: the stored one), and the line that says what
// was left out, in the address's language or else `language`; empty when
// nothing was.
std::string LessonJson(const ParsedSettings& parsed, std::string_view language);

} // namespace induktar::web

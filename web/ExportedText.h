// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string_view>
#include <vector>

// What the page's WebAssembly module exports: plain C functions. Numbers cross
// as int and double. A text crosses into the module in room the page asks for
// (induktar_alloc), fills, hands over as pointer and length, and frees after
// the call; a text out of the module is an allocation of its own that the page
// frees once it has read it. No call's text is ever overwritten by another's.
#define INDUKTAR_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace induktar::web {

// The page's text at `text`, `size` bytes of UTF-8.
std::string_view TextIn(const char* text, int size);

// Its parts separated by NULs.
std::vector<std::string_view> PartsOf(std::string_view text);

// A NUL-terminated copy for the page, which frees it with induktar_free.
char* TextOut(std::string_view text);

} // namespace induktar::web

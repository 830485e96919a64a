// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/LessonSettings.h"
#include "behaviour/SettingsRefusal.h"
#include "texts/Translation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace induktar {

// An option of one program alone, which the grammar checks for form and
// repeats and hands back unread (the renderer's --output).
struct OwnOption {
    std::string_view name;
    std::string_view valueName; // empty for a switch
};

// One part as given: --name value on a command line, name=value in an address.
struct SettingPart {
    std::string name;
    std::optional<std::string> value;
};

struct ParsedSettings {
    LessonSettings settings;
    std::vector<SettingPart> own; // the program's own options, in the order given
    std::vector<Refusal> refused; // in the order given; the rest was taken
};

// An option of the settings as a help text lists it.
struct SettingOptionHelp {
    std::string_view name;
    std::string valueName;        // "magnet|ring"; empty for a switch
    std::string_view description; // German, marked for translation in SettingsContext
};

// The one grammar of the settings, for the renderer's and the window's
// command lines and the page's address: the same names and the same values
// everywhere (--start ring, start=ring). Every option is given at most once;
// a switch takes no value.
class SettingsGrammar {
public:
    // `own` adds a program's own options; `without` leaves out settings that
    // mean nothing to it (the renderer has no lines to follow).
    explicit SettingsGrammar(std::vector<OwnOption> own = {}, std::vector<std::string_view> without = {},
                             Translation texts = {});

    // The words after the program's name: --name value, --name=value, --switch.
    ParsedSettings ParseCommandLine(std::span<const std::string> words) const;
    // What follows '#' in an address: parts joined by '&', name=value or a
    // switch alone, percent-encoded.
    ParsedSettings ParseAddress(std::string_view fragment) const;

    // The settings as a command line's words and as an address's fragment,
    // the defaults left out, so that a link says only what differs.
    std::vector<std::string> CommandLineOf(const LessonSettings& settings) const;
    std::string AddressOf(const LessonSettings& settings) const;

    std::vector<SettingOptionHelp> Help() const;

private:
    ParsedSettings Parse(std::vector<SettingPart> parts, std::vector<Refusal> refused) const;
    bool Includes(std::string_view name) const;
    const OwnOption* Own(std::string_view name) const;

    std::vector<OwnOption> own_;
    std::vector<std::string_view> without_;
    Translation texts_;
};

// What the desktop's "Link zu dieser Einstellung kopieren" copies: the page's
// address with the settings, and the window's command line, one a line.
// The language is left out, so that each reader gets their own.
std::string LinkText(LessonSettings settings);

// The longest part an address may hold: longer than any setting's.
inline constexpr std::size_t LongestAddressPart = 40;

} // namespace induktar

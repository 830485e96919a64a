// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "texts/Translation.h"

#include <span>
#include <string>
#include <string_view>

namespace induktar {

// The context of the settings' texts in the translations.
inline constexpr std::string_view SettingsContext = "Settings";

// Why a part of a command line or an address was not taken.
struct Refusal {
    enum class Kind {
        Unknown,      // no option of that name
        Stray,        // a word that is no option (command line only)
        Repeated,     // given more than once
        MissingValue, // an option that needs a value came without one
        NeedsNoValue, // a switch came with a value
        BadValue,     // a value the option does not accept
        TooLong,      // longer than any setting can be
        TooLate,      // an instant after the end of the time course
        OnlyWith,     // means something only beside another setting, which `allowed` holds as name=value
        NotFor,       // not for another setting given, which `allowed` names with the reason
    };
    Kind kind;
    std::string name;    // the option, without dashes
    std::string value;   // what was given, as given
    std::string allowed; // what the option accepts, in the shown language
};

// The one line a command line ends with, in the shown language:
// "ungültiger Wert „sideways“: --current erlaubt electrons|conventional".
std::string CommandLineMessage(const Refusal& refusal, const Translation& texts);

// The one line the page shows for the parts of its address that it left out:
// "Aus der Adresse nicht übernommen: „position=900“ (erlaubt 0..100)." Each
// part is quoted shortened and with its control characters replaced, since
// it comes from outside.
std::string AddressNote(std::span<const Refusal> refused, const Translation& texts);

} // namespace induktar

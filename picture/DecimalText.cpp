// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/DecimalText.h"

#include <cmath>

namespace induktar {

// Done in whole hundredths, since not every C++ library (WebAssembly's among
// them) formats floating point with to_chars.
void AppendHundredths(std::string& out, double value)
{
    const long long hundredths = std::isfinite(value) ? std::llround(value * 100.0) : 0;
    if (hundredths < 0) {
        out += '-';
    }
    const unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                        : static_cast<unsigned long long>(hundredths);
    out += std::to_string(magnitude / 100);
    const unsigned long long fraction = magnitude % 100;
    if (fraction != 0) {
        out += '.';
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            out += static_cast<char>('0' + fraction % 10);
        }
    }
}

} // namespace induktar

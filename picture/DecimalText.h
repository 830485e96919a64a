// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string>

namespace induktar {

// A picture's number with at most two decimals and no locale: a hundredth of a
// pixel is finer than any rendering shows, and a German locale must not turn
// the decimal point into a comma. Trailing zeros are left off ("12.5", "3").
void AppendHundredths(std::string& out, double value);

} // namespace induktar

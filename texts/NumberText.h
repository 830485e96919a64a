// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string>

namespace induktar {

// Numbers as text without the locale's help, so that a German system neither
// puts a comma into a data file nor a point into a German label. Built from
// integers, since not every C++ library (WebAssembly's among them) formats
// floating point with std::to_chars.

// Fixed point with `decimals` places after the separator: "-12,5".
std::string DecimalText(double value, int decimals, char separator);

// Fixed point with as many places as `digits` significant digits need, none
// below the units: "23,1", "0,360", "1014".
std::string RoundedText(double value, int digits, char separator);

// `digits` significant digits with a decimal point, as printf's %g writes
// them: fixed point from 1e-4 up to 10^digits, scientific beyond, trailing
// zeros dropped: "0.00123", "23.1119110" becomes "23.111911", "1.5e-07".
std::string SignificantText(double value, int digits);

} // namespace induktar

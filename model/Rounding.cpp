// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/Rounding.h"

namespace induktar {

std::int64_t RoundHalfEven(long double value)
{
    return RoundHalfEven<ExtendedReal>(FromLongDouble<ExtendedReal>(value));
}

} // namespace induktar

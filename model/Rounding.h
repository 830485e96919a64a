// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

// Every conversion from model values to pixels, line counts and grey levels
// rounds to the nearest integer with ties to even (banker's rounding), so that
// the pictures do not depend on the rounding mode a caller happens to set.
long RoundHalfEven(long double value);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <numbers>

namespace induktar {

// mu0 / 4 pi, T m/A: the factor of a pole's and a current element's field.
inline constexpr double MagneticConstant = 1e-7;
// mu0, T m/A.
inline constexpr double VacuumPermeability = 4 * std::numbers::pi * MagneticConstant;

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/RingMaterial.h"

#include <optional>

namespace induktar {

// The ring as a circuit: one thin loop of radius a in the ring's middle plane,
// whose conductor is 7.5 mm along the axis and 3.5 mm deep, 2 pi a long.
inline constexpr double RingLoopRadius = 0.05;               // a, m
inline constexpr double RingConductorArea = 7.5e-3 * 3.5e-3; // A, m^2

struct RingCircuit {
    double resistance; // R, ohm; 0 for the superconducting ring, infinite for the cut one
    double inductance; // L, H

    // L/R, s: infinite without resistance, 0 for the cut ring.
    double TimeConstant() const;
};

// R = rho 2 pi a / A and the self-inductance of a thin ring,
// L = mu0 a (ln(8 a / r) - 7/4) with r = sqrt(A / pi), the radius of a round
// wire of the same cross-section.
RingCircuit RingCircuitOf(RingMaterial ring);

// m = density 2 pi a A, kg; none for the superconducting ring, whose material
// the model leaves open. The cut ring is aluminium.
std::optional<double> RingMass(RingMaterial ring);

} // namespace induktar

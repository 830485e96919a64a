// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/MagnetCoupling.h"

#include "model/DiscSolidAngle.h"
#include "model/PhysicalConstants.h"
#include "model/RingCircuit.h"

#include <cmath>
#include <cstddef>

namespace induktar {

std::array<MagnetPole, 10> MagnetPoles(double magnetPosition)
{
    constexpr std::array<double, 5> Rows{-0.01, -0.005, 0.0, 0.005, 0.01};
    const double shift = 0.032 - magnetPosition / 1000;
    std::array<MagnetPole, 10> poles{};
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        poles[k] = {0.035 - shift, Rows[k], +1};
        poles[k + Rows.size()] = {0.125 - shift, Rows[k], -1};
    }
    return poles;
}

// Moving the ring by dx towards the magnet shortens every pole's distance d
// from its plane by dx: dG/dx = -dG/dd = (mu0/4 pi) sum of sign dOmega/dd.
MagnetCoupling MagnetCouplingAt(double magnetPosition)
{
    MagnetCoupling coupling{0, 0};
    for (const MagnetPole& pole : MagnetPoles(magnetPosition)) {
        const double s = std::abs(pole.y);
        coupling.flux -= pole.sign * MagneticConstant * DiscSolidAngle(pole.x, s, RingLoopRadius);
        coupling.slope += pole.sign * MagneticConstant * DiscSolidAngleSlope(pole.x, s, RingLoopRadius);
    }
    return coupling;
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/RingCircuit.h"

#include "model/PhysicalConstants.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace induktar {

namespace {

constexpr double AluminiumDensity = 2700;            // kg/m^3
constexpr double CopperDensity = 8960;               // kg/m^3
constexpr double AluminiumResistivity = 2.65e-8;     // ohm m, at room temperature
constexpr double CopperResistivity = 1.68e-8;        // ohm m
constexpr double ColdAluminiumResistivity = 0.22e-8; // ohm m, at 77 K

constexpr double ConductorLength = 2 * std::numbers::pi * RingLoopRadius;

double Resistivity(RingMaterial ring)
{
    switch (ring) {
    case RingMaterial::Aluminium:
        return AluminiumResistivity;
    case RingMaterial::Copper:
        return CopperResistivity;
    case RingMaterial::ColdAluminium:
        return ColdAluminiumResistivity;
    case RingMaterial::Superconducting:
        return 0;
    case RingMaterial::Slotted:
        break;
    }
    // Only Slotted reaches this line. The infinite resistivity makes R infinite, so TimeConstant
    // returns L / infinity = 0.
    return std::numeric_limits<double>::infinity();
}

double RingInductance()
{
    const double wireRadius = std::sqrt(RingConductorArea / std::numbers::pi);
    // With A = 2.625e-5 m^2, r = sqrt(A / pi) ≈ 2.89e-3 m. Then 8a/r ≈ 138, ln ≈ 4.93, and minus
    // 1.75 gives ≈ 3.18. So L ≈ 6.28e-8 × 3.18 ≈ 2.0e-7 H.
    return VacuumPermeability * RingLoopRadius * (std::log(8 * RingLoopRadius / wireRadius) - 1.75);
}

} // namespace

double RingCircuit::TimeConstant() const
{
    // A zero resistance yields infinity instead of a division by zero.
    return resistance > 0 ? inductance / resistance : std::numeric_limits<double>::infinity();
}

RingCircuit RingCircuitOf(RingMaterial ring)
{
    // For aluminium, 2.65e-8 × 0.314 / 2.625e-5 ≈ 3.2e-4 ohm. The inductance does not depend on
    // the material.
    return {Resistivity(ring) * ConductorLength / RingConductorArea, RingInductance()};
}

std::optional<double> RingMass(RingMaterial ring)
{
    if (ring == RingMaterial::Superconducting) {
        return std::nullopt;
    }
    // Every material but copper takes aluminium's density, including the cold and the slotted
    // ring. Aluminium gives 2700 × 0.314 × 2.625e-5 ≈ 0.022 kg.
    const double density = ring == RingMaterial::Copper ? CopperDensity : AluminiumDensity;
    return density * ConductorLength * RingConductorArea;
}

} // namespace induktar

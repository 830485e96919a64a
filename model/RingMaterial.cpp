// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/RingMaterial.h"

namespace induktar {

std::string_view RingMaterialName(RingMaterial ring)
{
    switch (ring) {
    case RingMaterial::Aluminium:
        return "aluminium";
    case RingMaterial::Copper:
        return "copper";
    case RingMaterial::ColdAluminium:
        return "cold-aluminium";
    case RingMaterial::Superconducting:
        return "superconducting";
    case RingMaterial::Slotted:
        break;
    }
    // Slotted breaks out of the switch to get here.
    return "slotted";
}

std::optional<RingMaterial> RingMaterialNamed(std::string_view name)
{
    // A linear search over the five materials for an exact, case-sensitive match of
    // RingMaterialName. So "Copper" yields nullopt, and every name round-trips to its material.
    for (const RingMaterial ring : AllRingMaterials) {
        if (RingMaterialName(ring) == name) {
            return ring;
        }
    }
    return std::nullopt;
}

} // namespace induktar

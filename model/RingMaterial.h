// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace induktar {

// What the ring of the experiment in time is made of, in the order a list offers them.
enum class RingMaterial {
    Aluminium,
    Copper,
    ColdAluminium,   // aluminium cooled in liquid nitrogen
    Superconducting, // no resistance at all
    Slotted,         // cut through, so that no current can flow round it
};

inline constexpr std::array AllRingMaterials{RingMaterial::Aluminium, RingMaterial::Copper, RingMaterial::ColdAluminium,
                                             RingMaterial::Superconducting, RingMaterial::Slotted};

inline constexpr RingMaterial DefaultRingMaterial = RingMaterial::Aluminium;

// The word for a ring on the command line: aluminium, copper, cold-aluminium,
// superconducting, slotted.
std::string_view RingMaterialName(RingMaterial ring);
std::optional<RingMaterial> RingMaterialNamed(std::string_view name);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "reference/PlainField.h"

#include <cstdint>

namespace plain {

// 0x00BBGGRR
using PlainColour = std::uint32_t;

// Red for the ring's start set, blue for the electromagnet's, mid grey in the
// single-colour mode whatever the set.
PlainColour PlainLineColour(const induktar::SceneSettings& settings);

// The colour of one plotted point from the two parts of the field before the step.
PlainColour PlainPointColour(const induktar::SceneSettings& settings, const PlainParameters& params, PlainVector ring,
                             PlainVector magnet);

} // namespace plain

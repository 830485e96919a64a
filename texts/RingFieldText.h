// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/RingFieldStrength.h"
#include "texts/Translatable.h"

#include <string_view>

namespace induktar {

// What the drawing area says beside the picture of an instant about the
// ring's field it draws, in the German original (context "TimeCourse").
std::string_view RingFieldText(RingFieldStrength strength);

} // namespace induktar

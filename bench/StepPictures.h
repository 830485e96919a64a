// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLine.h"
#include "drawing/ParallelRun.h"
#include "picture/Raster.h"
#include "tests/SettingsFor.h"

#include <array>
#include <cstdint>

namespace induktar::bench {

// Pictures whose per-step cost spans the arithmetic's range: the default
// picture, an electromagnet picture in grey on black (a shading decision per
// step) and a ring picture with an axis line in X87Float throughout.
struct StepPicture {
    const char* name;
    SceneSettings settings;
};

inline const std::array<StepPicture, 3> StepPictures{{
    {"DefaultPicture", SceneSettings{}},
    {"MagnetAddedBlackSmallAt13",
     test::SettingsFor(StartPoints::Electromagnet, true, true, 13, ColorScheme::GreyLevels, true, false)},
    {"RingAddedSingleOnAt77", test::SettingsFor(StartPoints::Ring, true, true, 77, ColorScheme::Single)},
}};

// One picture on one thread in the given kind of line; returns its steps.
template <class Line>
std::int64_t DrawOnOneThread(const SceneSettings& settings)
{
    Raster raster(settings.BlackBackground ? Black : White);
    return DrawRunWith<Line>(settings, raster, 1).steps;
}

} // namespace induktar::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/ParallelRun.h"

namespace induktar {

RunSummary DrawRun(const SceneSettings& settings, DrawingSurface& surface, unsigned threads)
{
    return DrawRunWith<FieldLine>(settings, surface, threads);
}

} // namespace induktar

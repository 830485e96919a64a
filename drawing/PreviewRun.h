// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/ParallelRun.h"

namespace induktar {

// The complete picture of these settings as fast as it can be had, for
// following the slider while it moves: the run's start points, steps, colours
// and end rules in double instead of extended precision. Where a line passes
// close to a null of the field the two can part, so the picture that counts
// is DrawRun's, which replaces this one once the slider rests.
RunSummary DrawPreview(const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon = nullptr);
// The same for a run set up by hand, such as the experiment at an instant.
RunSummary DrawPreview(const RunSetup& setup, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon = nullptr);
// The preview's line.
LineTrace TracePreviewLine;

} // namespace induktar

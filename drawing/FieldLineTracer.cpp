// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/FieldLineTracer.h"

namespace induktar {

void FieldLineTracer::Start(const SceneSettings& settings)
{
    Start(SetupFor(settings));
}

void FieldLineTracer::Start(const RunSetup& setup)
{
    // The setup is copied into the member before the line is placed. The line is built from this
    // copy, so it outlives the caller's setup.
    cancelRequested_ = false;
    setup_ = setup;
    pass_ = 1;
    startIndex_ = 0;
    stepsTaken_ = 0;
    line_.emplace(setup_, pass_, startIndex_);
}

bool FieldLineTracer::Advance(long maxSteps, DrawingSurface& surface)
{
    // The loop stops early once the run has no line. Each step counts, including the one that ends
    // a line.
    for (long i = 0; i < maxSteps && line_; ++i) {
        ++stepsTaken_;
        if (!line_->Step(cancelRequested_, surface)) {
            NextLine();
        }
    }
    return Running();
}

void FieldLineTracer::NextLine()
{
    // All start indices of pass 1 run before those of pass 2. After the last index of the last
    // pass, the run ends with no line.
    if (++startIndex_ > setup_.params.LastStartIndex) {
        startIndex_ = 0;
        ++pass_;
    }
    if (pass_ > setup_.params.PassCount) {
        line_.reset();
        return;
    }
    line_.emplace(setup_, pass_, startIndex_);
}

} // namespace induktar

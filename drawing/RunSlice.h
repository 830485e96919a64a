// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLineTracer.h"
#include "drawing/RunPace.h"

#include <algorithm>
#include <concepts>
#include <cstdint>

namespace induktar {

// One slice of a paced run: the steps due, a chunk at a time, until they are
// taken, the run has ended or the slice's budget is spent. `elapsed` gives the
// nanoseconds since the slice began; the caller owns the clock.
template <std::invocable Elapsed>
void AdvanceSlice(FieldLineTracer& tracer, DrawingSurface& surface, long due, Elapsed elapsed)
{
    for (long done = 0; done < due && tracer.Running() && elapsed() < SliceBudgetNanoseconds; done += StepsPerChunk) {
        tracer.Advance(std::min(StepsPerChunk, due - done), surface);
    }
}

} // namespace induktar

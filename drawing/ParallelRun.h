// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLine.h"
#include "drawing/RecordingSurface.h"

#include <atomic>
#include <vector>

namespace induktar {

struct RunSummary {
    long lines = 0;
    long steps = 0;
    std::vector<LineEnd> ends; // one per line, in the order of a sequential run
    bool abandoned = false;    // given up before the end; nothing was painted
};

struct LineResult {
    LineEnd end = LineEnd::Running;
    int steps = 0;
};

// Traces one line from its start to its end onto `surface`, and gives up
// between two steps once `abandon` is set.
using LineTrace = LineResult(const RunSetup& setup, int pass, int startIndex, DrawingSurface& surface,
                             const std::atomic<bool>* abandon);

// A whole run at once. Field lines are independent, so they are traced on
// `threads` threads and their points painted in the order of a sequential run:
// the picture is the same for every thread count.
// The run's own line: FieldLine from start to end.
LineTrace TraceExactLine;

// A picture that is no longer wanted is given up as soon as `abandon` is set.
RunSummary DrawRun(const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                   const std::atomic<bool>* abandon = nullptr);
// The same with parameters of the caller's, such as those of an instant.
RunSummary DrawRun(const RunSetup& setup, DrawingSurface& surface, unsigned threads,
                   const std::atomic<bool>* abandon = nullptr);
// The same with every line traced by `trace`.
RunSummary DrawRunWith(LineTrace& trace, const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon);
RunSummary DrawRunWith(LineTrace& trace, const RunSetup& setup, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon);

// Any line type with FieldLine's Step, End and StepCount, from start to end.
template <class Line>
LineResult TraceLineOf(const RunSetup& setup, int pass, int startIndex, DrawingSurface& surface,
                       const std::atomic<bool>* abandon)
{
    Line line(setup, pass, startIndex);
    while (line.Step(false, surface) && (abandon == nullptr || !abandon->load(std::memory_order_relaxed))) {
    }
    return {line.End(), line.StepCount()};
}

// The same with lines of another kind, such as a line in another arithmetic.
template <class Line>
RunSummary DrawRunWith(const SceneSettings& settings, DrawingSurface& surface, unsigned threads)
{
    return DrawRunWith(TraceLineOf<Line>, settings, surface, threads, nullptr);
}

} // namespace induktar

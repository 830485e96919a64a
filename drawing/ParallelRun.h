// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLine.h"
#include "drawing/RecordingSurface.h"

#include <algorithm>
#include <atomic>
#include <vector>
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#include <thread>
#endif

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
// The same with every line traced by `trace`.
RunSummary DrawRunWith(LineTrace& trace, const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon);

// The same with lines of another kind, such as a line in another arithmetic.
template <class Line>
RunSummary DrawRunWith(const SceneSettings& settings, DrawingSurface& surface, unsigned threads)
{
    struct TracedLine {
        RecordingSurface recording;
        LineEnd end = LineEnd::Running;
        int steps = 0;
    };

    const RunSetup setup{settings, DeriveFieldParameters(settings)};
    const int linesPerPass = setup.params.LastStartIndex + 1;
    const int lineCount = linesPerPass * setup.params.PassCount;
    std::vector<TracedLine> traced(static_cast<std::size_t>(lineCount));

    std::atomic<int> nextLine{0};
    auto worker = [&] {
        for (int n = nextLine++; n < lineCount; n = nextLine++) {
            TracedLine& out = traced[static_cast<std::size_t>(n)];
            Line line(setup, 1 + n / linesPerPass, n % linesPerPass);
            while (line.Step(false, out.recording)) {
            }
            out.end = line.End();
            out.steps = line.StepCount();
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // WebAssembly without shared memory has no second thread to start.
    static_cast<void>(threads);
    worker();
#else
    {
        std::vector<std::jthread> pool;
        const unsigned helpers = std::clamp(threads, 1U, static_cast<unsigned>(lineCount)) - 1;
        for (unsigned t = 0; t < helpers; ++t) {
            pool.emplace_back(worker);
        }
        worker();
    }
#endif

    RunSummary summary;
    summary.lines = lineCount;
    for (const TracedLine& line : traced) {
        line.recording.PaintOnto(surface);
        summary.steps += line.steps;
        summary.ends.push_back(line.end);
    }
    return summary;
}

} // namespace induktar

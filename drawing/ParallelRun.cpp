// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/ParallelRun.h"

#include "drawing/RecordingSurface.h"

#include <algorithm>
#include <atomic>
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#include <thread>
#endif

namespace induktar {

namespace {

struct TracedLine {
    RecordingSurface recording;
    LineEnd end = LineEnd::Running;
    int steps = 0;
};

void TraceLine(const RunSetup& setup, int lineNumber, TracedLine& out)
{
    const int linesPerPass = setup.params.LastStartIndex + 1;
    FieldLine line(setup, 1 + lineNumber / linesPerPass, lineNumber % linesPerPass);
    while (line.Step(false, out.recording)) {
    }
    out.end = line.End();
    out.steps = line.StepCount();
}

} // namespace

RunSummary DrawRun(const SceneSettings& settings, DrawingSurface& surface, unsigned threads)
{
    const RunSetup setup{settings, DeriveFieldParameters(settings)};
    const int lineCount = (setup.params.LastStartIndex + 1) * setup.params.PassCount;
    std::vector<TracedLine> traced(static_cast<std::size_t>(lineCount));

    std::atomic<int> nextLine{0};
    auto worker = [&] {
        for (int n = nextLine++; n < lineCount; n = nextLine++) {
            TraceLine(setup, n, traced[static_cast<std::size_t>(n)]);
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

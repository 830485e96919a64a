// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/ParallelRun.h"

#include <algorithm>
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#include <thread>
#endif

namespace induktar {

namespace {

struct TracedLine {
    RecordingSurface recording;
    LineResult result;
};

// A null pointer means the run is never abandoned; a relaxed load is enough, because no data is
// read through the flag.
bool Abandoned(const std::atomic<bool>* abandon)
{
    return abandon != nullptr && abandon->load(std::memory_order_relaxed);
}

} // namespace

LineResult TraceExactLine(const RunSetup& setup, int pass, int startIndex, DrawingSurface& surface,
                          const std::atomic<bool>* abandon)
{
    return TraceLineOf<FieldLine>(setup, pass, startIndex, surface, abandon);
}

RunSummary DrawRun(const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                   const std::atomic<bool>* abandon)
{
    return DrawRun(SetupFor(settings), surface, threads, abandon);
}

RunSummary DrawRun(const RunSetup& setup, DrawingSurface& surface, unsigned threads, const std::atomic<bool>* abandon)
{
    return DrawRunWith(TraceExactLine, setup, surface, threads, abandon);
}

RunSummary DrawRunWith(LineTrace& trace, const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon)
{
    return DrawRunWith(trace, SetupFor(settings), surface, threads, abandon);
}

RunSummary DrawRunWith(LineTrace& trace, const RunSetup& setup, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon)
{
    const int lineCount = (setup.params.LastStartIndex + 1) * setup.params.PassCount;
    // The vector is sized up front, so each worker writes its own slot and no slot moves while
    // others are written.
    std::vector<TracedLine> traced(static_cast<std::size_t>(lineCount));

    std::atomic<int> nextLine{0};
    const int linesPerPass = setup.params.LastStartIndex + 1;
    auto worker = [&] {
        // The atomic increment hands each line number to exactly one thread. Abandon is checked
        // before each new line, and the trace checks it again between steps.
        for (int n = nextLine++; n < lineCount && !Abandoned(abandon); n = nextLine++) {
            TracedLine& out = traced[static_cast<std::size_t>(n)];
            out.result = trace(setup, 1 + n / linesPerPass, n % linesPerPass, out.recording, abandon);
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // WebAssembly without shared memory has no second thread to start.
    static_cast<void>(threads);
    worker();
#else
    {
        // The jthreads join when this block closes, so every slot is written before the summary
        // reads it.
        std::vector<std::jthread> pool;
        // The calling thread traces too, so threads is clamped to 1..lineCount and one fewer
        // thread is started: 0 or 1 starts none, and 8 threads for 4 lines start 3.
        const unsigned helpers = std::clamp(threads, 1U, static_cast<unsigned>(lineCount)) - 1;
        for (unsigned t = 0; t < helpers; ++t) {
            pool.emplace_back(worker);
        }
        worker();
    }
#endif

    RunSummary summary;
    summary.lines = lineCount;
    // An abandoned run paints nothing and leaves steps and ends empty, since some slots may never
    // have been traced.
    if (Abandoned(abandon)) {
        summary.abandoned = true;
        return summary;
    }
    // Painting by line number gives the order of a sequential run, whichever thread traced each
    // line.
    for (const TracedLine& line : traced) {
        line.recording.PaintOnto(surface);
        summary.steps += line.result.steps;
        summary.ends.push_back(line.result.end);
    }
    return summary;
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Time per step of a whole picture in each arithmetic the core traces in: the
// native long double (x86 only), X87Float, and the hybrid of WebAssembly and
// arm64. The pace of 20,000 steps/s allows 50 us per step.
#include "StepPictures.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

namespace {

using namespace induktar;

template <class Line>
void StepCost(benchmark::State& state, SceneSettings settings)
{
    std::int64_t steps = 0;
    for (auto _ : state) {
        steps = bench::DrawOnOneThread<Line>(settings);
        benchmark::DoNotOptimize(steps);
    }
    // Seconds per step, shown in the benchmark's unit.
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Line>
void Register(const char* arithmetic)
{
    for (const bench::StepPicture& picture : bench::StepPictures) {
        benchmark::RegisterBenchmark(("Step/" + std::string(arithmetic) + "/" + picture.name).c_str(), StepCost<Line>,
                                     picture.settings)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    }
}

const bool Registered = [] {
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        Register<BasicFieldLine<long double>>("long-double");
    }
    Register<BasicFieldLine<X87Float>>("X87Float");
    Register<HybridFieldLine>("hybrid");
    return true;
}();

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The experiment in time for one setting, as a companion window recomputes it
// at every change of a selection: the table with its figures, then its CSV
// text, its graphs and its description. The table must take under 20 ms for
// its four curves at 1001 samples or more, and the whole well under that.

#include "picture/TimeCourseCsv.h"
#include "picture/TimeCourseGraphs.h"
#include "texts/TimeCourseDescription.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace induktar;

// The slowest ring: the closest magnet puts most weight on the solid angles'
// sums, and nothing is cut short for the superconducting ring.
const ExperimentSettings Setting{true, true, false, 0, RingMaterial::Superconducting};

void Compute(benchmark::State& state)
{
    std::size_t samples = 0;
    for (auto _ : state) {
        TimeCourse course = ComputeTimeCourse(Setting);
        samples = course.samples.size();
        benchmark::DoNotOptimize(course);
    }
    state.counters["samples"] = static_cast<double>(samples);
}

void Csv(benchmark::State& state)
{
    const TimeCourse course = ComputeTimeCourse(Setting);
    for (auto _ : state) {
        std::string csv = TimeCourseCsv(course);
        benchmark::DoNotOptimize(csv);
    }
}

void Graphs(benchmark::State& state)
{
    const TimeCourse course = ComputeTimeCourse(Setting);
    for (auto _ : state) {
        Shapes graphs = TimeCourseGraphs(course, course.peakTime, {});
        std::string description = TimeCourseDescription(course, course.peakTime, {});
        benchmark::DoNotOptimize(graphs);
        benchmark::DoNotOptimize(description);
    }
}

BENCHMARK(Compute)->Name("TimeCourse/compute")->Unit(benchmark::kMillisecond);
BENCHMARK(Csv)->Name("TimeCourse/csv")->Unit(benchmark::kMillisecond);
BENCHMARK(Graphs)->Name("TimeCourse/graphs")->Unit(benchmark::kMillisecond);

} // namespace

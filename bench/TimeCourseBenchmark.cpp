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

// The integrated courses, by their sample count: alternating current on the
// held ring (1001 samples), the free ring under direct current (2001) and under
// alternating current at 50 Hz (10001) and 1000 Hz (200001). The experiment
// alone is what every picture at an instant of such a course computes again.
ExperimentSettings Integrated(int index)
{
    ExperimentSettings settings{true, true, false, 40, RingMaterial::Aluminium};
    settings.Drive = index == 1 ? CoilDrive::Direct : CoilDrive::Alternating;
    settings.Frequency = index == 3 ? 1000 : 50;
    settings.RingFree = index > 0;
    return settings;
}

void ComputeIntegrated(benchmark::State& state)
{
    const ExperimentSettings settings = Integrated(static_cast<int>(state.range(0)));
    std::size_t samples = 0;
    for (auto _ : state) {
        TimeCourse course = ComputeTimeCourse(settings);
        samples = course.samples.size();
        benchmark::DoNotOptimize(course);
    }
    state.counters["samples"] = static_cast<double>(samples);
}

void IntegrateExperiment(benchmark::State& state)
{
    const ExperimentSettings settings = Integrated(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        InductionExperiment experiment(settings);
        benchmark::DoNotOptimize(experiment);
    }
}

BENCHMARK(Compute)->Name("TimeCourse/compute")->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeIntegrated)->Name("TimeCourse/compute_integrated")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegrateExperiment)
    ->Name("TimeCourse/experiment_integrated")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Csv)->Name("TimeCourse/csv")->Unit(benchmark::kMillisecond);
BENCHMARK(Graphs)->Name("TimeCourse/graphs")->Unit(benchmark::kMillisecond);

} // namespace

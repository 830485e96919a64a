// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Following the slider: the complete picture of every position of a drag from
// 0 to 100 at the slowest settings, in the preview's arithmetic and in the
// run's own, and how closely the preview's pixels agree with the run's.

#include "drawing/ParallelRun.h"
#include "drawing/PreviewRun.h"
#include "picture/Raster.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int LastPosition = 100;
constexpr unsigned Threads = 2;

using CompletePicture = induktar::RunSummary (*)(const induktar::SceneSettings&, induktar::DrawingSurface&, unsigned,
                                                 const std::atomic<bool>*);

// The electromagnet's lines with the fields added, switching off, large
// dB/dt: of all settings the most steps over a drag (6.27 million for the
// 101 positions).
induktar::SceneSettings SlowestAt(int position)
{
    induktar::SceneSettings settings;
    settings.StartSet = induktar::StartPoints::Electromagnet;
    settings.AddFields = true;
    settings.SwitchOn = false;
    settings.LargeDbDt = true;
    settings.MagnetPosition = position;
    return settings;
}

void Drag(benchmark::State& state, CompletePicture picture)
{
    for (auto _ : state) {
        for (int position = 0; position <= LastPosition; ++position) {
            induktar::Raster raster;
            picture(SlowestAt(position), raster, Threads, nullptr);
            benchmark::DoNotOptimize(raster);
        }
    }
    state.counters["pictures_per_second"] =
        benchmark::Counter(LastPosition + 1, benchmark::Counter::kIsIterationInvariantRate);
}

// Intersection over union of the plotted pixels.
double Agreement(const induktar::Raster& a, const induktar::Raster& b)
{
    long both = 0;
    long either = 0;
    for (int py = 0; py < induktar::AreaHeight; ++py) {
        for (int px = 0; px < induktar::AreaWidth; ++px) {
            both += a.Plotted(px, py) && b.Plotted(px, py) ? 1 : 0;
            either += a.Plotted(px, py) || b.Plotted(px, py) ? 1 : 0;
        }
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

void PreviewAgreement(benchmark::State& state)
{
    double lowest = 1.0;
    int lowestAt = 0;
    int identical = 0;
    for (auto _ : state) {
        for (int position = 0; position <= LastPosition; ++position) {
            induktar::Raster exact;
            induktar::Raster preview;
            induktar::DrawRun(SlowestAt(position), exact, Threads);
            induktar::DrawPreview(SlowestAt(position), preview, Threads);
            const double agreement = Agreement(exact, preview);
            identical += exact == preview ? 1 : 0;
            if (agreement < lowest) {
                lowest = agreement;
                lowestAt = position;
            }
        }
    }
    state.counters["min_iou"] = lowest;
    state.counters["min_iou_position"] = lowestAt;
    state.counters["identical_pictures"] = identical;
}

// The CPU time of every thread beside the wall time: on a machine that other
// work keeps busy, it says what two free cores would take.
BENCHMARK_CAPTURE(Drag, preview, &induktar::DrawPreview)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
// Seconds a drag: once is enough. The agreement is a count, not a time, and
// a second pass would only repeat it.
BENCHMARK_CAPTURE(Drag, exact, &induktar::DrawRun)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK(PreviewAgreement)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1);

} // namespace

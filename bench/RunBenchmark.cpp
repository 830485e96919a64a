// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Whole drawing runs: the program's run on one and on two threads against the
// plain one-thread run of the same settings.

#include "drawing/ParallelRun.h"
#include "picture/Raster.h"
#include "reference/PlainRun.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct NamedSettings {
    const char* name;
    induktar::SceneSettings settings;
};

// The fields added and switched off: the settings whose runs cost the most.
induktar::SceneSettings AddedSwitchOff(induktar::StartPoints start, int position)
{
    induktar::SceneSettings settings;
    settings.StartSet = start;
    settings.AddFields = true;
    settings.SwitchOn = false;
    settings.MagnetPosition = position;
    return settings;
}

const NamedSettings Runs[] = {
    {"default", induktar::SceneSettings{}},
    {"ring-added-off-p0", AddedSwitchOff(induktar::StartPoints::Ring, 0)},
    {"ring-added-off-p100", AddedSwitchOff(induktar::StartPoints::Ring, 100)},
    {"magnet-added-off-p0", AddedSwitchOff(induktar::StartPoints::Electromagnet, 0)},
    {"magnet-added-off-p100", AddedSwitchOff(induktar::StartPoints::Electromagnet, 100)},
};

void CoreRun(benchmark::State& state, induktar::SceneSettings settings, unsigned threads)
{
    long steps = 0;
    for (auto _ : state) {
        induktar::Raster raster;
        steps = induktar::DrawRun(settings, raster, threads).steps;
        benchmark::DoNotOptimize(raster);
    }
    state.counters["steps"] = static_cast<double>(steps);
}

void PlainRun(benchmark::State& state, induktar::SceneSettings settings)
{
    for (auto _ : state) {
        plain::PlainPicture picture = plain::PlainDrawRun(settings);
        benchmark::DoNotOptimize(picture);
    }
}

const bool Registered = [] {
    for (const NamedSettings& run : Runs) {
        const std::string name(run.name);
        for (const unsigned threads : {1u, 2u}) {
            benchmark::RegisterBenchmark(("Run/core/" + name + "/threads:" + std::to_string(threads)).c_str(), CoreRun,
                                         run.settings, threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        // Seconds per run: once is enough for a yardstick this slow.
        benchmark::RegisterBenchmark(("Run/plain/" + name).c_str(), PlainRun, run.settings)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    }
    return true;
}();

} // namespace

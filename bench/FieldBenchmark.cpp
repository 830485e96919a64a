// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// One field evaluation (ring and electromagnet) by the program, with the plain
// sample-by-sample evaluation beside it at the same points.

#include "model/MagneticField.h"
#include "reference/PlainField.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct FieldPoint {
    const char* name;
    long double x;
    long double y;
};

const FieldPoint Points[] = {
    {"centre", 0.0L, 0.0L},
    {"between", 0.02L, 0.01L},
    {"near-wire", 0.004L, 0.046L},
    {"far", 0.15L, -0.07L},
};

// Fields added at the start position, so that both parts carry weight.
induktar::SceneSettings FieldSettings()
{
    induktar::SceneSettings settings;
    settings.AddFields = true;
    return settings;
}

void CoreField(benchmark::State& state, FieldPoint point)
{
    const induktar::FieldParameters params = induktar::DeriveFieldParameters(FieldSettings());
    for (auto _ : state) {
        benchmark::DoNotOptimize(point);
        const induktar::FieldVector b =
            induktar::RingField(point.x, point.y, params) + induktar::MagnetField(point.x, point.y, params);
        benchmark::DoNotOptimize(b);
    }
}

void PlainField(benchmark::State& state, FieldPoint point)
{
    const plain::PlainParameters params = plain::DerivePlainParameters(FieldSettings());
    for (auto _ : state) {
        benchmark::DoNotOptimize(point);
        const plain::PlainVector ring = plain::PlainRingField(point.x, point.y, params);
        const plain::PlainVector magnet = plain::PlainMagnetField(point.x, point.y, params);
        benchmark::DoNotOptimize(ring);
        benchmark::DoNotOptimize(magnet);
    }
}

const bool Registered = [] {
    for (const FieldPoint& point : Points) {
        benchmark::RegisterBenchmark(("Field/core/" + std::string(point.name)).c_str(), CoreField, point)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("Field/plain/" + std::string(point.name)).c_str(), PlainField, point)
            ->Unit(benchmark::kNanosecond);
    }
    return true;
}();

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"
#include "PointSequences.h"

#include "drawing/FieldLineTracer.h"
#include "drawing/ParallelRun.h"

#include <gtest/gtest.h>

#include <climits>

namespace induktar {
namespace {

// A sequential run's recorded calls and step count, which every thread count must reproduce.
struct TracedRun {
    RecordingSurface surface;
    long steps = 0;
};

// The ring set on black, with every other field at its default.
SceneSettings RingSettings()
{
    SceneSettings s;
    s.StartSet = StartPoints::Ring;
    s.BlackBackground = true;
    return s;
}

// The electromagnet set with added fields, switched off, at position 0.
SceneSettings MagnetSettings()
{
    SceneSettings s;
    s.AddFields = true;
    s.SwitchOn = false;
    s.MagnetPosition = 0;
    return s;
}

TracedRun TraceOneLineAfterAnother(const SceneSettings& settings)
{
    TracedRun run;
    FieldLineTracer tracer;
    tracer.Start(settings);
    // LONG_MAX as the step budget lets a single Advance call trace the whole run.
    tracer.Advance(LONG_MAX, run.surface);
    run.steps = tracer.StepsTaken();
    return run;
}

const TracedRun& Sequential(bool ring)
{
    // Function-local statics trace each reference once and share it across every thread case.
    static const TracedRun magnetRun = TraceOneLineAfterAnother(MagnetSettings());
    static const TracedRun ringRun = TraceOneLineAfterAnother(RingSettings());
    return ring ? ringRun : magnetRun;
}

struct ThreadCase {
    const char* name;
    unsigned threads;
};

class ThreadCount : public testing::TestWithParam<ThreadCase> {};

// The same calls in the same order give the same raster on any surface, so
// the picture cannot depend on the number of threads.
TEST_P(ThreadCount, PaintsTheCallsOfASequentialRun)
{
    for (const bool ring : {false, true}) {
        SCOPED_TRACE(ring ? "ring set" : "electromagnet set");
        const TracedRun& sequential = Sequential(ring);
        RecordingSurface parallel;
        const RunSummary summary = DrawRun(ring ? RingSettings() : MagnetSettings(), parallel, GetParam().threads);
        // More than 10000 calls guards against two empty or tiny runs matching trivially.
        EXPECT_GT(sequential.surface.points.size(), 10000U);
        EXPECT_TRUE(test::SameSequence(parallel.points, sequential.surface.points));
        EXPECT_EQ(summary.steps, sequential.steps);
    }
}

// 64 threads exceeds the number of lines, so some threads get no line at all.
INSTANTIATE_TEST_SUITE_P(ParallelRun, ThreadCount,
                         testing::Values(ThreadCase{"One", 1}, ThreadCase{"Two", 2}, ThreadCase{"Three", 3},
                                         ThreadCase{"Eight", 8}, ThreadCase{"MoreThanLines", 64}),
                         test::CaseName{});

} // namespace
} // namespace induktar

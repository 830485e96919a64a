// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "drawing/RunPace.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace induktar {
namespace {

// One row of the pace table: elapsed time in nanoseconds, the pace in steps per second, the steps
// already drawn, and the steps StepsDue should report. Example: 10 ms at 20000 per second allows
// 200 steps; 150 are drawn, so 50 are due.
struct PaceCase {
    const char* name;
    std::int64_t elapsedNanoseconds;
    int stepsPerSecond;
    long stepsDrawn;
    long due;
};

class PaceCases : public testing::TestWithParam<PaceCase> {};

TEST_P(PaceCases, OweWhatThePaceAllowsLessWhatWasDrawn)
{
    const PaceCase& c = GetParam();
    // Only whole steps count. At 20000 per second a step takes 50,000 ns, so 49,999 ns owes 0 and
    // 50,000 ns owes 1. Being ahead owes 0 rather than a negative count: 1 ms allows 20 steps, and
    // 25 are drawn.
    EXPECT_EQ(StepsDue(c.elapsedNanoseconds, c.stepsPerSecond, c.stepsDrawn), c.due);
}

// Nanoseconds per millisecond, the unit of elapsedNanoseconds.
constexpr std::int64_t Millisecond = 1'000'000;
constexpr std::int64_t Second = 1000 * Millisecond;

// Three seconds allow 60,000 steps, less 59,000 drawn, leaving 1000. Ten hours and half a second
// give 36,000.5 × 20000 = 720,010,000. A pace of zero or below returns UnlimitedSteps, whatever
// was drawn.
INSTANTIATE_TEST_SUITE_P(RunPace, PaceCases,
                         testing::Values(PaceCase{"NothingAtTheStart", 0, 20000, 0, 0},
                                         PaceCase{"TwentyStepsAfterOneMillisecond", Millisecond, 20000, 0, 20},
                                         PaceCase{"DrawnStepsAreNotOwedAgain", 10 * Millisecond, 20000, 150, 50},
                                         PaceCase{"PartStepsAreNotYetDue", 49'999, 20000, 0, 0},
                                         PaceCase{"AStepIsDueOnItsNanosecond", 50'000, 20000, 0, 1},
                                         PaceCase{"AheadOfThePaceOwesNothing", Millisecond, 20000, 25, 0},
                                         PaceCase{"ARunOfThreeSeconds", 3 * Second, 20000, 59'000, 1000},
                                         PaceCase{"TenHoursIntoARun", 10 * 3600 * Second + 500 * Millisecond, 20000, 0,
                                                  720'010'000},
                                         PaceCase{"UnpacedOwesEverything", Millisecond, 0, 12345, UnlimitedSteps},
                                         PaceCase{"ANegativePaceIsUnpaced", Millisecond, -5, 0, UnlimitedSteps}),
                         test::CaseName{});

} // namespace
} // namespace induktar

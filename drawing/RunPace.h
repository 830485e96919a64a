// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <cstdint>
#include <limits>

namespace induktar {

// Tracer steps per second on screen, so that the lines grow at the same
// speed on every machine.
inline constexpr int DefaultStepsPerSecond = 20000;
inline constexpr long UnlimitedSteps = std::numeric_limits<long>::max();

// About the screen's rate: each tick of a paced run draws what the pace says is due.
inline constexpr int TickMilliseconds = 10;
// A slice never keeps its thread (the window's, the page's worker) for longer
// than this, so that an event or a cancel waits no longer.
inline constexpr std::int64_t SliceBudgetNanoseconds = 4'000'000;
// Steps between two looks at the clock within a slice.
inline constexpr long StepsPerChunk = 32;

// The steps a paced run owes the screen: what the pace allows in the time
// since the pace was last set, less the steps drawn since then. A pace of 0
// (or less) draws as fast as the machine can. A run that is ahead owes nothing.
constexpr long StepsDue(std::int64_t elapsedNanoseconds, int stepsPerSecond, long stepsDrawn)
{
    if (stepsPerSecond <= 0) {
        return UnlimitedSteps;
    }
    // Split the product, so that a long-running pace cannot overflow it.
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    const std::int64_t whole = elapsedNanoseconds / NanosecondsPerSecond;
    const std::int64_t part = elapsedNanoseconds % NanosecondsPerSecond;
    const std::int64_t paced = whole * stepsPerSecond + part * stepsPerSecond / NanosecondsPerSecond;
    const std::int64_t due = paced - stepsDrawn;
    return due > 0 ? static_cast<long>(due) : 0;
}

} // namespace induktar

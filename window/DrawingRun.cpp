// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/DrawingRun.h"

#include "window/DrawingArea.h"

#include <algorithm>

namespace {

// A slice never keeps the event loop for longer than this.
constexpr qint64 SliceBudgetNanoseconds = 5'000'000;
// Steps between two looks at the clock within a slice.
constexpr long StepsPerChunk = 32;
// About the screen's rate: each tick draws what the pace says is due.
constexpr int PacedTickMilliseconds = 10;

} // namespace

DrawingRun::DrawingRun(DrawingArea& area, QObject* parent) : QObject(parent), area_(area)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &DrawingRun::Slice);
}

void DrawingRun::Start(const induktar::SceneSettings& settings)
{
    tracer_.Start(settings);
    RestartPace();
    timer_.start(stepsPerSecond_ > 0 ? PacedTickMilliseconds : 0);
}

void DrawingRun::Cancel()
{
    if (!Running()) {
        return;
    }
    tracer_.RequestCancel();
    RunToEnd();
}

void DrawingRun::RunToEnd()
{
    tracer_.Advance(induktar::UnlimitedSteps, area_);
    Settle();
}

void DrawingRun::SetStepsPerSecond(int stepsPerSecond)
{
    stepsPerSecond_ = std::max(0, stepsPerSecond);
    RestartPace();
    if (timer_.isActive()) {
        timer_.start(stepsPerSecond_ > 0 ? PacedTickMilliseconds : 0);
    }
}

void DrawingRun::RestartPace()
{
    paceClock_.start();
    paceBase_ = tracer_.StepsTaken();
}

void DrawingRun::Slice()
{
    const long due = induktar::StepsDue(paceClock_.nsecsElapsed(), stepsPerSecond_, tracer_.StepsTaken() - paceBase_);
    QElapsedTimer budget;
    budget.start();
    for (long done = 0; done < due && Running() && budget.nsecsElapsed() < SliceBudgetNanoseconds;
         done += StepsPerChunk) {
        tracer_.Advance(std::min(StepsPerChunk, due - done), area_);
    }
    Settle();
}

void DrawingRun::Settle()
{
    area_.FlushUpdates();
    if (!Running() && timer_.isActive()) {
        timer_.stop();
        emit Finished();
    }
}

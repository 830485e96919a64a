// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/DrawingRun.h"

#include "drawing/RunSlice.h"
#include "window/DrawingArea.h"

#include <algorithm>

DrawingRun::DrawingRun(DrawingArea& area, QObject* parent) : QObject(parent), area_(area)
{
    // A precise timer keeps each tick close to TickMilliseconds, so the pace set by StepsDue stays
    // steady.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &DrawingRun::Slice);
}

void DrawingRun::Start(const induktar::RunSetup& setup)
{
    tracer_.Start(setup);
    RestartPace();
    // With a speed of 0 the interval is 0: a slice runs whenever the event loop is idle, as fast
    // as the machine can go while still answering input.
    timer_.start(stepsPerSecond_ > 0 ? induktar::TickMilliseconds : 0);
}

void DrawingRun::Cancel()
{
    if (!Running()) {
        return;
    }
    tracer_.RequestCancel();
    // RunToEnd ends in Settle, which stops the timer and emits Finished just as a normal ending
    // does.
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
    // Steps taken at the old speed would otherwise count against the new one and give a burst or a
    // stall.
    RestartPace();
    if (timer_.isActive()) {
        timer_.start(stepsPerSecond_ > 0 ? induktar::TickMilliseconds : 0);
    }
}

void DrawingRun::RestartPace()
{
    paceClock_.start();
    paceBase_ = tracer_.StepsTaken();
}

void DrawingRun::Slice()
{
    // The number of steps due is measured from the pace's start: elapsed time at this speed, less
    // the steps already taken since paceBase_.
    const long due = induktar::StepsDue(paceClock_.nsecsElapsed(), stepsPerSecond_, tracer_.StepsTaken() - paceBase_);
    QElapsedTimer budget;
    budget.start();
    // The budget clock lets AdvanceSlice see how long this slice has taken.
    induktar::AdvanceSlice(tracer_, area_, due, [&budget] { return budget.nsecsElapsed(); });
    Settle();
}

void DrawingRun::Settle()
{
    area_.FlushUpdates();
    // The timer is stopped before the signal, so Finished is emitted once per run; a later Settle
    // finds the timer inactive.
    if (!Running() && timer_.isActive()) {
        timer_.stop();
        emit Finished();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/LoopGapProbe.h"

#include <algorithm>

namespace {

// Room for a few minutes of firings, so that the probe never allocates while it measures.
constexpr std::size_t ExpectedFirings = 1 << 19;

} // namespace

LoopGapProbe::LoopGapProbe(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(IntervalMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &LoopGapProbe::Fired);
    late_.reserve(ExpectedFirings);
}

void LoopGapProbe::Start()
{
    late_.clear();
    clock_.start();
    lastFiring_ = 0;
    timer_.start();
}

void LoopGapProbe::Stop()
{
    timer_.stop();
}

void LoopGapProbe::Fired()
{
    const qint64 now = clock_.nsecsElapsed();
    const double gap = static_cast<double>(now - lastFiring_) / 1e6;
    lastFiring_ = now;
    if (late_.size() < late_.capacity()) {
        late_.push_back(std::max(0.0, gap - IntervalMilliseconds));
    }
}

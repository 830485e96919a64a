// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/EventTimingApplication.h"

#include <QEvent>
#include <QMetaEnum>

#include <ctime>

namespace {

// Room for a long run's deliveries, so that keeping them never allocates
// inside the measured loop.
constexpr std::size_t ExpectedDeliveries = 1 << 20;

qint64 ThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Converting tv_sec to qint64 before multiplying keeps the nanosecond product in 64 bits.
    return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double Milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

EventTimingApplication::EventTimingApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // With room reserved, Keep's capacity check stops recording after 2^20 deliveries instead of
    // letting push_back reallocate.
    deliveries_.reserve(ExpectedDeliveries);
    cpu_.reserve(ExpectedDeliveries);
    clock_.start();
}

bool EventTimingApplication::notify(QObject* receiver, QEvent* event)
{
    // Untimed and nested deliveries pass straight through; depth_ still rises so that events sent
    // from inside a timed handler are counted only in that handler's time.
    if (!timing_ || depth_ > 0) {
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        return handled;
    }
    // The receiver may delete itself while it handles the event: read what
    // the diagnosis needs first.
    const Delivery delivery{receiver, event->type(), receiver->metaObject()->className(), clock_.nsecsElapsed(),
                            ThreadCpuNanoseconds()};
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    // Keep takes its end stamps now, after the handler has returned.
    Keep(delivery);
    return handled;
}

void EventTimingApplication::StartTiming()
{
    // clear keeps the reserved capacity, so a new measurement starts without allocating.
    deliveries_.clear();
    cpu_.clear();
    slowest_ = 0.0;
    slowestType_ = 0;
    slowestReceiver_ = "";
    timing_ = true;
}

void EventTimingApplication::StopTiming()
{
    timing_ = false;
}

void EventTimingApplication::Keep(const Delivery& delivery)
{
    // The ignored receiver is matched by pointer only; its deliveries add neither to the lists nor
    // to the slowest.
    const double wall = Milliseconds(clock_.nsecsElapsed() - delivery.wallBegin);
    const double cpu = Milliseconds(ThreadCpuNanoseconds() - delivery.cpuBegin);
    if (delivery.receiver == ignored_) {
        return;
    }
    // Once the lists are full, later deliveries are dropped from them but can still become the
    // slowest.
    if (deliveries_.size() < deliveries_.capacity()) {
        deliveries_.push_back(wall);
        cpu_.push_back(cpu);
    }
    if (wall > slowest_) {
        slowest_ = wall;
        slowestType_ = delivery.eventType;
        slowestReceiver_ = delivery.receiverClass;
    }
}

std::string EventTimingApplication::SlowestDelivery() const
{
    // valueToKey gives null for a type the enum does not name, and the number is printed instead,
    // e.g. "1000 to X".
    const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(slowestType_);
    return (name != nullptr ? name : std::to_string(slowestType_)) + " to " + slowestReceiver_;
}

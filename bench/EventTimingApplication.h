// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <string>
#include <vector>

// A QApplication that times every event the event loop hands out, from the
// moment delivery begins until the handler returns. Events sent from inside a
// handler belong to that handler's time. While timing is on, each delivery's
// wall time and the thread's CPU time in it are kept, together with the kind
// of the slowest. On a busy machine the two part: wall time counts the moments
// the thread was not running, CPU time only the window's own work.
//
// The dispatcher's awake and aboutToBlock signals would be the obvious hook,
// but the glib dispatcher Qt uses on Linux emits aboutToBlock before it waits
// and no awake after, so they cannot tell waiting from working there.
class EventTimingApplication : public QApplication {
    Q_OBJECT

public:
    EventTimingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void StartTiming();
    void StopTiming();
    // Deliveries to this object are the measurement's own and are not kept.
    void IgnoreReceiver(const QObject* receiver) { ignored_ = receiver; }

    const std::vector<double>& DeliveryMilliseconds() const { return deliveries_; }
    const std::vector<double>& DeliveryCpuMilliseconds() const { return cpu_; }
    // The slowest delivery's event type and receiver class, for a diagnosis:
    // "Timer to LivePicture".
    std::string SlowestDelivery() const;

private:
    struct Delivery {
        const QObject* receiver;
        int eventType;
        const char* receiverClass;
        qint64 wallBegin;
        qint64 cpuBegin;
    };
    void Keep(const Delivery& delivery);

    QElapsedTimer clock_;
    std::vector<double> deliveries_;
    std::vector<double> cpu_;
    const QObject* ignored_ = nullptr;
    int depth_ = 0;
    bool timing_ = false;
    double slowest_ = 0.0;
    int slowestType_ = 0;
    const char* slowestReceiver_ = "";
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

// A fast precise timer whose firings are late by exactly as long as the event
// loop was kept from them: each gap between two firings, less the interval,
// is a stretch of time the loop could not answer anything, whatever kept it.
class LoopGapProbe : public QObject {
    Q_OBJECT

public:
    static constexpr int IntervalMilliseconds = 1;

    explicit LoopGapProbe(QObject* parent = nullptr);

    void Start();
    void Stop();

    const QTimer& Timer() const { return timer_; }
    // How long past its interval each firing came, in milliseconds.
    const std::vector<double>& LateMilliseconds() const { return late_; }

private:
    void Fired();

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastFiring_ = 0;
    std::vector<double> late_;
};

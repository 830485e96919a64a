// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLineTracer.h"
#include "drawing/RunPace.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class DrawingArea;

// Drives a drawing run from the event loop: a timer hands the tracer short
// slices, so the window stays responsive without a nested event loop, and the
// lines grow at a steady pace whatever the machine's speed.
class DrawingRun : public QObject {
    Q_OBJECT

public:
    explicit DrawingRun(DrawingArea& area, QObject* parent = nullptr);

    void Start(const induktar::RunSetup& setup);
    // The tracer's cancel rule: every remaining line takes one more step. That
    // costs next to nothing, so the run is taken to its end here and now.
    void Cancel();
    // Takes the whole rest of the run at once.
    void RunToEnd();

    bool Running() const { return tracer_.Running(); }
    const induktar::FieldLineTracer& Tracer() const { return tracer_; }

    // Tracer steps per second on screen; 0 draws as fast as the machine can.
    int StepsPerSecond() const { return stepsPerSecond_; }
    void SetStepsPerSecond(int stepsPerSecond);

signals:
    void Finished();

private:
    void Slice();
    void Settle();
    void RestartPace();

    DrawingArea& area_;
    induktar::FieldLineTracer tracer_;
    QTimer timer_;
    QElapsedTimer paceClock_;
    long paceBase_ = 0;
    int stepsPerSecond_ = induktar::DefaultStepsPerSecond;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "model/SceneSettings.h"

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <optional>
#include <vector>

// A complete picture of one set of selections, as the drawing area shows it.
struct LiveFrame {
    QImage layer; // 780 x 640, transparent where no line passes
    std::vector<induktar::TracedStep> steps;
    induktar::SceneSettings settings;
    bool exact = false; // the run's own pixels, not the preview's
};

// Draws complete pictures on a thread of its own, so the window keeps
// answering while a picture takes longer than a frame. Requests never queue
// up: a newer one takes the place of the one still waiting. A preview in hand
// is finished, so that a slider that keeps moving still gets pictures, while
// an exact picture in hand is given up for a newer request. A picture older
// than one already shown, or asked for before Stop(), is dropped.
class LivePicture : public QThread {
    Q_OBJECT

public:
    explicit LivePicture(QObject* parent = nullptr);
    ~LivePicture() override;

    // exact: the pixels "Zeichnen" ends with; otherwise the faster preview.
    void Request(const induktar::SceneSettings& settings, bool exact);
    // Gives up whatever is asked for or in hand.
    void Stop();
    // The picture of the latest request has been handed on, or given up by Stop().
    bool Idle() const;

signals:
    void Drawn(const LiveFrame& frame);

protected:
    void run() override;

private:
    struct Job {
        induktar::SceneSettings settings;
        bool exact;
        quint64 serial;
    };

    LiveFrame Draw(const Job& job) const;
    void Deliver(const LiveFrame& frame, quint64 serial);

    mutable QMutex mutex_;
    QWaitCondition wake_;
    std::optional<Job> pending_;
    quint64 serial_ = 0;      // of the latest request; Stop() counts too
    quint64 doneSerial_ = 0;  // of the latest request handed on or given up
    quint64 shownSerial_ = 0; // of the newest picture handed on, or of Stop()
    bool exactInHand_ = false;
    bool quit_ = false;
    std::atomic<bool> abandon_{false};
};

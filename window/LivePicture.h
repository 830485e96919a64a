// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "drawing/RunSetup.h"

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

// A complete picture, as the drawing area shows it.
struct LiveFrame {
    QImage layer; // 780 x 640, transparent where no line passes
    std::vector<induktar::TracedStep> steps;
};

// Draws complete pictures on a thread of its own, so the window keeps
// answering while a picture takes longer than a frame. Which picture to draw,
// and whether one that arrives is still wanted, is the window's behaviour's to
// say (it asks for one at a time); this only draws, and stops drawing a
// picture that has been given up.
class LivePicture : public QThread {
    Q_OBJECT

public:
    explicit LivePicture(QObject* parent = nullptr);
    ~LivePicture() override;

    // exact: the pixels "Zeichnen" ends with; otherwise the faster preview.
    void Draw(int serial, const induktar::RunSetup& setup, bool exact);
    // Stops drawing the picture of `serial` if it is still being drawn; Done
    // follows all the same, with drawn false.
    void GiveUp(int serial);

    // The picture of the last Done, handed over once: the steps are many
    // and the window keeps them itself.
    LiveFrame TakeFrame() { return std::exchange(done_, LiveFrame{}); }

signals:
    // On the window's thread; `drawn` is false for a picture given up.
    void Done(int serial, bool drawn);

protected:
    void run() override;

private:
    struct Job {
        int serial;
        induktar::RunSetup setup;
        bool exact;
    };

    LiveFrame DrawFrame(const Job& job) const;

    QMutex mutex_;
    QWaitCondition wake_;
    std::optional<Job> pending_;
    int inHand_ = 0;
    bool quit_ = false;
    std::atomic<bool> abandon_{false};
    LiveFrame done_; // on the window's thread
};

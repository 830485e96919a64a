// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/LivePicture.h"

#include "drawing/PreviewRun.h"
#include "model/SceneGeometry.h"
#include "window/ImageSurface.h"

#include <QMutexLocker>

namespace {

// Pixels into the picture's layer, every step kept for the lines drawn finer.
class FrameSurface final : public induktar::DrawingSurface {
public:
    // Writes pixels into frame.layer and appends each traced step to frame.steps; it holds a
    // reference, so the frame must outlive it, as it does in DrawFrame.
    explicit FrameSurface(LiveFrame& frame) : frame_(frame), pixels_(frame.layer) {}

    void SetPixel(int px, int py, induktar::Color color) override { pixels_.SetPixel(px, py, color); }
    void StepTraced(const induktar::TracedStep& step) override { frame_.steps.push_back(step); }

private:
    LiveFrame& frame_;
    ImageSurface pixels_;
};

} // namespace

LivePicture::LivePicture(QObject* parent) : QThread(parent)
{
}

LivePicture::~LivePicture()
{
    {
        // Set under the lock so that a run waiting on wake_ sees quit_ and returns; abandon_ lets
        // a picture being drawn stop early, and wait() blocks until the thread has ended.
        QMutexLocker lock(&mutex_);
        quit_ = true;
        abandon_ = true;
        wake_.wakeOne();
    }
    wait();
}

void LivePicture::Draw(int serial, const induktar::RunSetup& setup, bool exact)
{
    QMutexLocker lock(&mutex_);
    // A new request replaces any pending one not yet taken, so only the latest waits; the thread
    // is started on the first request.
    pending_ = Job{serial, setup, exact};
    if (!isRunning()) {
        start();
    }
    wake_.wakeOne();
}

void LivePicture::GiveUp(int serial)
{
    QMutexLocker lock(&mutex_);
    // If the picture is still waiting, it is dropped and Done(serial, false) is queued, so the
    // window gets its answer as for a drawn one; if it is being drawn, abandon_ is raised;
    // otherwise nothing happens.
    if (pending_ && pending_->serial == serial) {
        pending_.reset();
        QMetaObject::invokeMethod(
            this, [this, serial] { emit Done(serial, false); }, Qt::QueuedConnection);
    } else if (inHand_ == serial) {
        abandon_ = true;
    }
}

void LivePicture::run()
{
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&mutex_);
            while (!pending_ && !quit_) {
                wake_.wait(&mutex_);
            }
            if (quit_) {
                return;
            }
            job = *pending_;
            pending_.reset();
            inHand_ = job.serial;
            // Cleared for each job, so a give-up of an earlier picture does not stop this one.
            abandon_ = false;
        }
        LiveFrame frame = DrawFrame(job);
        const bool drawn = !abandon_;
        {
            QMutexLocker lock(&mutex_);
            inHand_ = 0;
        }
        // The frame moves to the window's thread, where done_ is set before Done is emitted, so
        // TakeFrame in a Done handler gets this frame.
        QMetaObject::invokeMethod(
            this,
            [this, frame = std::move(frame), serial = job.serial, drawn]() mutable {
                done_ = std::move(frame);
                emit Done(serial, drawn);
            },
            Qt::QueuedConnection);
    }
}

LiveFrame LivePicture::DrawFrame(const Job& job) const
{
    LiveFrame frame;
    frame.layer = QImage(induktar::AreaWidth, induktar::AreaHeight, QImage::Format_ARGB32_Premultiplied);
    frame.layer.fill(Qt::transparent);
    FrameSurface surface(frame);
    const auto threads = static_cast<unsigned>(QThread::idealThreadCount());
    if (job.exact) {
        induktar::DrawRun(job.setup, surface, threads, &abandon_);
    } else {
        induktar::DrawPreview(job.setup, surface, threads, &abandon_);
    }
    return frame;
}

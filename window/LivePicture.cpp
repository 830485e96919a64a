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
        QMutexLocker lock(&mutex_);
        quit_ = true;
        abandon_ = true;
        wake_.wakeOne();
    }
    wait();
}

void LivePicture::Request(const induktar::SceneSettings& settings, bool exact)
{
    QMutexLocker lock(&mutex_);
    pending_ = Job{settings, exact, ++serial_};
    if (exactInHand_) {
        abandon_ = true;
    }
    if (!isRunning()) {
        start();
    }
    wake_.wakeOne();
}

void LivePicture::Stop()
{
    QMutexLocker lock(&mutex_);
    pending_.reset();
    doneSerial_ = shownSerial_ = ++serial_;
    abandon_ = true;
}

bool LivePicture::Idle() const
{
    QMutexLocker lock(&mutex_);
    return doneSerial_ == serial_;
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
            exactInHand_ = job.exact;
            abandon_ = false;
        }
        LiveFrame frame = Draw(job);
        if (!abandon_) {
            QMetaObject::invokeMethod(
                this, [this, frame = std::move(frame), serial = job.serial] { Deliver(frame, serial); },
                Qt::QueuedConnection);
        }
    }
}

LiveFrame LivePicture::Draw(const Job& job) const
{
    LiveFrame frame;
    frame.settings = job.settings;
    frame.exact = job.exact;
    frame.layer = QImage(induktar::AreaWidth, induktar::AreaHeight, QImage::Format_ARGB32_Premultiplied);
    frame.layer.fill(Qt::transparent);
    FrameSurface surface(frame);
    const auto threads = static_cast<unsigned>(QThread::idealThreadCount());
    if (job.exact) {
        induktar::DrawRun(job.settings, surface, threads, &abandon_);
    } else {
        induktar::DrawPreview(job.settings, surface, threads, &abandon_);
    }
    return frame;
}

// Runs on the window's thread, where Stop() is called, so the check holds
// until the frame is shown.
void LivePicture::Deliver(const LiveFrame& frame, quint64 serial)
{
    {
        QMutexLocker lock(&mutex_);
        if (serial <= shownSerial_) {
            return;
        }
        shownSerial_ = serial;
        if (serial == serial_) {
            doneSerial_ = serial;
        }
    }
    emit Drawn(frame);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/ShownPictures.h"

#include "window/DrawingArea.h"
#include "window/FormProbe.h"
#include "window/LivePicture.h"
#include "window/Unit1.h"

#include <algorithm>

ShownPictures::ShownPictures(TForm1& form) : form_(form)
{
    clock_.start();
    // Connected after the window's own handler, so this one sees what it did:
    // a picture shown is the drawing area's layer now, a new image each time.
    done_ = QObject::connect(form.findChild<LivePicture*>(), &LivePicture::Done, [this](int /*serial*/, bool drawn) {
        // The layer's cache key changes only with a new image. A drawn Done that leaves the key
        // unchanged is therefore not counted again, and each shown picture is recorded once.
        const qint64 layer = form_.PaintBox1->Layer().cacheKey();
        if (drawn && layer != layerShown_) {
            pictures_.push_back({clock_.nsecsElapsed(), FormProbe(form_).LinesSettled()});
        }
        // The key is stored even when nothing was drawn, so the next comparison is against what
        // the area shows now.
        layerShown_ = layer;
    });
}

ShownPictures::~ShownPictures()
{
    // The lambda captures this, so it is disconnected here to keep it from running after
    // destruction.
    QObject::disconnect(done_);
}

void ShownPictures::Start()
{
    pictures_.clear();
    clock_.start();
}

long ShownPictures::CountBetween(qint64 from, qint64 to) const
{
    return std::count_if(pictures_.begin(), pictures_.end(),
                         [from, to](const Picture& p) { return p.nanoseconds >= from && p.nanoseconds <= to; });
}

double ShownPictures::PicturesPerSecond(qint64 from, qint64 to) const
{
    const auto inside = [from, to](const Picture& p) { return p.nanoseconds >= from && p.nanoseconds <= to; };
    // Pictures are appended in clock order, so searching from the front finds the earliest one in
    // the range and searching from the back finds the latest.
    const auto first = std::find_if(pictures_.begin(), pictures_.end(), inside);
    const auto last = std::find_if(pictures_.rbegin(), pictures_.rend(), inside);
    const long count = CountBetween(from, to);
    if (count < 2) {
        return 0.0;
    }
    // For example, pictures at 0, 40 and 80 ms give 2 intervals over 0.08 s, which is 25 a second.
    return static_cast<double>(count - 1) / (static_cast<double>(last->nanoseconds - first->nanoseconds) / 1e9);
}

double ShownPictures::LongestWaitMilliseconds(qint64 from, qint64 to) const
{
    // The stretch before the first picture counts because last starts at `from`, and the stretch
    // after the last picture counts through to - last. For example, with from 0, to 100 ms and
    // pictures at 30 and 50 ms, the stretches are 30, 20 and 50 ms, so the result is 50 ms.
    qint64 last = from;
    qint64 longest = 0;
    for (const Picture& p : pictures_) {
        if (p.nanoseconds < from || p.nanoseconds > to) {
            continue;
        }
        longest = std::max(longest, p.nanoseconds - last);
        last = p.nanoseconds;
    }
    return static_cast<double>(std::max(longest, to - last)) / 1e6;
}

qint64 ShownPictures::RestedAfter(qint64 from) const
{
    const auto rested = std::find_if(pictures_.begin(), pictures_.end(),
                                     [from](const Picture& p) { return p.nanoseconds >= from && p.rested; });
    return rested != pictures_.end() ? rested->nanoseconds : -1;
}

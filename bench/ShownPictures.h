// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QElapsedTimer>
#include <QMetaObject>

#include <vector>

class TForm1;

// The complete pictures the drawing area shows while its lines follow the
// selections or the companion's instant: every picture the live drawer hands
// over that the window then puts on screen, when it did, and whether the lines
// were at rest after it (the run's own pixels, once the controls rested).
class ShownPictures {
public:
    explicit ShownPictures(TForm1& form);
    ~ShownPictures();
    ShownPictures(const ShownPictures&) = delete;
    ShownPictures& operator=(const ShownPictures&) = delete;

    // Forgets the pictures so far and starts the clock.
    void Start();
    qint64 Nanoseconds() const { return clock_.nsecsElapsed(); }

    // Shown from `from` to `to`, in nanoseconds on the clock.
    long CountBetween(qint64 from, qint64 to) const;
    // How often pictures came from `from` to `to`: from the first of them to
    // the last, so that one every 40 ms is 25 a second.
    double PicturesPerSecond(qint64 from, qint64 to) const;
    // The longest stretch from `from` to `to` without a new picture, in
    // milliseconds.
    double LongestWaitMilliseconds(qint64 from, qint64 to) const;
    // When the first picture after `from` that left the lines at rest was
    // shown; negative when none has been.
    qint64 RestedAfter(qint64 from) const;

private:
    struct Picture {
        qint64 nanoseconds; // on the clock since Start()
        bool rested;
    };

    TForm1& form_;
    QElapsedTimer clock_;
    std::vector<Picture> pictures_;
    QMetaObject::Connection done_;
    qint64 layerShown_ = 0; // the drawing area's layer after the last picture
};

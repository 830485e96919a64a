// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/CompanionProbe.h"

#include "bench/EventTimingApplication.h"
#include "bench/LoopGapProbe.h"
#include "bench/SampleSummary.h"
#include "bench/ShownPictures.h"
#include "bench/WindowOnScreen.h"

#include "window/FormProbe.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {

// Playing takes about five seconds; far beyond that it has stalled.
constexpr int MotionTimeoutMilliseconds = 60000;
constexpr int RestTimeoutMilliseconds = 10000;
// A hand drags the time slider across in four seconds: two positions a move,
// a move every 8 ms. Moves that came only every 20 ms could never show more
// than 50 pictures a second, fewer than the display's 60 the drawing area
// has to reach.
constexpr int DragMoveMilliseconds = 8;
constexpr int DragStep = 2;

// The electromagnet's lines, switching off, the magnet furthest from the ring,
// the superconducting ring: of all settings the most steps over the event, 3.3
// million in the pictures of every 25th instant and 116,800 in the largest,
// where the ring's growing field sends the lines round it; any other ring,
// position or start set takes at most four fifths of that. The pictures of an
// instant always add the fields; for this ring dB/dt only stretches the time.
void ChooseSlowestSetting(TForm1& form)
{
    induktar::SceneSettings slowest;
    slowest.StartSet = induktar::StartPoints::Electromagnet;
    slowest.AddFields = true;
    slowest.SwitchOn = false;
    slowest.MagnetPosition = 100;
    FormProbe(form).ApplySettings(slowest);
    form.Button8->click();
    form.Companion().RadioButton13->click();
}

// The event loop and the pictures shown, watched while the instant moves.
class Watch {
public:
    Watch(EventTimingApplication& app, ShownPictures& shown) : app_(app), shown_(shown)
    {
        app_.IgnoreReceiver(&probe_.Timer());
        probe_.Start();
        app_.StartTiming();
        shown_.Start();
    }

    // The instant has stopped moving; the figures cover the time until then.
    void Stop()
    {
        end_ = shown_.Nanoseconds();
        app_.StopTiming();
        probe_.Stop();
    }

    void Print(const std::string& key, long moves) const
    {
        PrintCount(key + ".moves", moves);
        PrintFigure(key + ".seconds", static_cast<double>(end_) / 1e9);
        PrintCount(key + ".pictures", shown_.CountBetween(0, end_));
        PrintFigure(key + ".pictures_per_second", shown_.PicturesPerSecond(0, end_));
        PrintFigure(key + ".longest_wait_ms", shown_.LongestWaitMilliseconds(0, end_));
        PrintSummary(key + ".gap", Summarise(probe_.LateMilliseconds()));
        PrintSummary(key + ".event", Summarise(app_.DeliveryMilliseconds()));
        PrintFigure(key + ".event.slowest", app_.SlowestDelivery());
    }

private:
    EventTimingApplication& app_;
    ShownPictures& shown_;
    LoopGapProbe probe_;
    qint64 end_ = 0;
};

bool AtEnd(const QScrollBar& slider)
{
    return slider.value() == slider.maximum();
}

// From the switching to the end of the course, as "Abspielen" plays it.
bool MeasurePlay(EventTimingApplication& app, TForm1& form, ShownPictures& shown)
{
    QScrollBar& slider = *form.Companion().ScrollBar2;
    long moves = 0;
    const QMetaObject::Connection moved = QObject::connect(&slider, &QScrollBar::valueChanged, [&moves] { ++moves; });
    Watch watch(app, shown);
    form.Companion().Button9->click();
    const bool ended = WaitUntil([&slider] { return AtEnd(slider); }, MotionTimeoutMilliseconds);
    watch.Stop();
    QObject::disconnect(moved);
    if (!ended) {
        std::fprintf(stderr, "Playing did not reach the end within %d s.\n", MotionTimeoutMilliseconds / 1000);
        return false;
    }
    watch.Print("companion.play", moves);
    return true;
}

// The time slider from the switching to the end, by a hand's moves.
bool MeasureDrag(EventTimingApplication& app, TForm1& form, ShownPictures& shown)
{
    QScrollBar& slider = *form.Companion().ScrollBar2;
    QTimer hand;
    hand.setTimerType(Qt::PreciseTimer);
    long moves = 0;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        slider.setValue(slider.value() + DragStep);
        ++moves;
        if (AtEnd(slider)) {
            hand.stop();
        }
    });
    Watch watch(app, shown);
    hand.start(DragMoveMilliseconds);
    const bool ended = WaitUntil([&hand] { return !hand.isActive(); }, MotionTimeoutMilliseconds);
    watch.Stop();
    if (!ended) {
        std::fprintf(stderr, "The drag did not end within %d s.\n", MotionTimeoutMilliseconds / 1000);
        return false;
    }
    watch.Print("companion.drag", moves);
    return true;
}

// Back to the switching, and the run's own picture there.
bool Rewind(TForm1& form)
{
    form.Companion().ScrollBar2->setValue(0);
    if (!WaitUntil([&form] { return FormProbe(form).LinesSettled(); }, RestTimeoutMilliseconds)) {
        std::fprintf(stderr, "The lines did not rest within %d s.\n", RestTimeoutMilliseconds / 1000);
        return false;
    }
    return true;
}

} // namespace

bool MeasureCompanion(EventTimingApplication& app, TForm1& form)
{
    ShownPictures shown(form);
    ChooseSlowestSetting(form);
    return Rewind(form) && MeasurePlay(app, form, shown) && Rewind(form) && MeasureDrag(app, form, shown);
}

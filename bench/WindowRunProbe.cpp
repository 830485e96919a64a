// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Drives the real window through the default run at its normal pace, as a user
// would, and reports how the event loop fares while the lines grow, how soon
// "Abbrechen" ends a run, (with --memory) the window's peak resident memory,
// (with --drag) how the lines follow a slider dragged from 0 to 100, and
// (with --companion) how the drawing area follows the companion window's
// instant while the event plays and while its time slider is dragged.
// Figures come out as key=value lines for bench/benchmark_report.py.
//
//   induktar_window_probe [--cancels N] [--seed N] [--steps-per-second N]
//   induktar_window_probe --memory
//   induktar_window_probe --drag
//   induktar_window_probe --companion
//
// The platform is offscreen unless QT_QPA_PLATFORM or -platform names another
// (QT_QPA_PLATFORM=xcb with a DISPLAY measures a real X server).

#include "bench/CompanionProbe.h"
#include "bench/EventTimingApplication.h"
#include "bench/LoopGapProbe.h"
#include "bench/PeakMemory.h"
#include "bench/SampleSummary.h"
#include "bench/ShownPictures.h"
#include "bench/WindowOnScreen.h"
#include "window/FormProbe.h"
#include "window/OffscreenPlatform.h"

#include "window/DrawingRun.h"
#include "window/Unit1.h"
#include "window/WindowLook.h"

#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

namespace {

constexpr int SettleMilliseconds = 1000;
constexpr int ExposeTimeoutMilliseconds = 10000;
// Far beyond any run at the normal pace; a run that takes longer is a fault.
constexpr int RunTimeoutMilliseconds = 15 * 60 * 1000;
constexpr int CancelTimeoutMilliseconds = 5000;
// "Abbrechen" comes at a random moment about a second into the run.
constexpr int EarliestCancelMilliseconds = 500;
constexpr int LatestCancelMilliseconds = 1500;

// A hand drags the slider one position on with every mouse move, at the
// rate a mouse reports moves.
constexpr int DragMoveMilliseconds = 8;
constexpr int RestTimeoutMilliseconds = 10000;

struct ProbeOptions {
    bool memory = false;
    bool drag = false;
    bool companion = false;
    int cancels = 20;
    unsigned seed = 1;
    std::optional<int> stepsPerSecond;
};

ProbeOptions ParseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the window's event loop during a run, the cancel latency "
                                     "and the window's peak memory.");
    parser.addHelpOption();
    const QCommandLineOption memory("memory", "Report only peak resident memory: shown, after a full run, "
                                              "after the info page.");
    const QCommandLineOption cancels("cancels", "How many runs to cancel (default 20).", "N", "20");
    const QCommandLineOption seed("seed", "Seed of the random cancel moments (default 1).", "N", "1");
    const QCommandLineOption pace("steps-per-second", "The run's pace (default: the window's own).", "N");
    const QCommandLineOption drag("drag", "Report only how \"Linien mitführen\" follows a drag of the slider "
                                          "from 0 to 100 at the slowest settings.");
    const QCommandLineOption companion("companion", "Report only how the drawing area follows the instant of "
                                                    "\"Zeitverlauf\" while it plays and while its slider is "
                                                    "dragged, at the slowest setting.");
    parser.addOptions({memory, drag, companion, cancels, seed, pace});
    parser.process(app);

    ProbeOptions options;
    options.memory = parser.isSet(memory);
    options.drag = parser.isSet(drag);
    options.companion = parser.isSet(companion);
    options.cancels = parser.value(cancels).toInt();
    options.seed = parser.value(seed).toUInt();
    if (parser.isSet(pace)) {
        options.stepsPerSecond = parser.value(pace).toInt();
    }
    return options;
}

// The button's click as its handlers see it; between measurements only.
void Click(QPushButton* button)
{
    button->click();
}

// Lets the event loop run until the run has ended; false after the timeout.
bool WaitForRunEnd(const TForm1& form, int timeoutMs)
{
    if (!form.RunActive()) {
        return true;
    }
    QEventLoop loop;
    const QMetaObject::Connection ended =
        QObject::connect(&form.Run(), &DrawingRun::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(ended);
    return !form.RunActive();
}

// The default run at the normal pace, with the loop watched from two sides:
// the gaps of a fast timer (everything that kept the loop busy, back-to-back
// events included) and the duration of each event delivered.
bool MeasureRun(EventTimingApplication& app, TForm1& form)
{
    LoopGapProbe probe;
    app.IgnoreReceiver(&probe.Timer());
    QElapsedTimer clock;
    qint64 endedAt = 0;
    const QMetaObject::Connection ended =
        QObject::connect(&form.Run(), &DrawingRun::Finished, [&] { endedAt = clock.nsecsElapsed(); });

    probe.Start();
    app.StartTiming();
    clock.start();
    Click(form.Button1);
    const bool finished = WaitForRunEnd(form, RunTimeoutMilliseconds);
    app.StopTiming();
    probe.Stop();
    QObject::disconnect(ended);
    if (!finished) {
        std::fprintf(stderr, "The default run did not end within %d s.\n", RunTimeoutMilliseconds / 1000);
        return false;
    }

    const double seconds = static_cast<double>(endedAt) / 1e9;
    const long steps = form.Run().Tracer().StepsTaken();
    PrintCount("run.pace_steps_per_second", form.StepsPerSecond());
    PrintCount("run.steps", steps);
    PrintFigure("run.seconds", seconds);
    PrintFigure("run.steps_per_second", static_cast<double>(steps) / seconds);
    PrintSummary("slice.gap", Summarise(probe.LateMilliseconds()));
    PrintSummary("slice.event", Summarise(app.DeliveryMilliseconds()));
    PrintSummary("slice.event_cpu", Summarise(app.DeliveryCpuMilliseconds()));
    PrintFigure("slice.event.slowest", app.SlowestDelivery());
    return true;
}

// "Abbrechen" at random moments of fresh runs, as a user's click would come:
// from outside the event loop, whatever it is doing just then, so that it
// waits for the slice under way before its handler runs. Measured from the
// click until the run has ended and its picture is in PictureBuffer; the
// handler's own share (from the button's press) is kept beside it.
void MeasureCancel(TForm1& form, const ProbeOptions& options)
{
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> moment(EarliestCancelMilliseconds, LatestCancelMilliseconds);
    std::vector<double> latencies;
    std::vector<double> handling;
    long missed = 0;
    long failed = 0;
    long snapshots = 0;
    for (int i = 0; i < options.cancels; ++i) {
        Click(form.Button3);
        RunEventLoopFor(50);
        const qint64 bufferBefore = FormProbe(form).PictureBuffer().cacheKey();
        QElapsedTimer clock;
        std::atomic<qint64> clickedAt{-1};
        qint64 pressedAt = -1;
        qint64 endedAt = -1;
        const QMetaObject::Connection pressed =
            QObject::connect(form.Button4, &QPushButton::pressed, [&] { pressedAt = clock.nsecsElapsed(); });
        const QMetaObject::Connection ended =
            QObject::connect(&form.Run(), &DrawingRun::Finished, [&] { endedAt = clock.nsecsElapsed(); });

        clock.start();
        Click(form.Button1);
        std::thread user([&form, &clock, &clickedAt, delay = moment(random)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            clickedAt = clock.nsecsElapsed();
            QMetaObject::invokeMethod(form.Button4, &QPushButton::click, Qt::QueuedConnection);
        });
        WaitForRunEnd(form, LatestCancelMilliseconds + CancelTimeoutMilliseconds);
        user.join();
        // Delivers a click that comes after the run's end, so that it cannot
        // fall into the next run.
        RunEventLoopFor(50);
        QObject::disconnect(pressed);
        QObject::disconnect(ended);
        if (pressedAt >= 0 && endedAt < 0) {
            ++failed;
            continue;
        }
        // A run that ended on its own before the click measures nothing.
        if (pressedAt < 0 || endedAt < pressedAt) {
            ++missed;
            continue;
        }
        latencies.push_back(static_cast<double>(endedAt - clickedAt) / 1e6);
        handling.push_back(static_cast<double>(endedAt - pressedAt) / 1e6);
        snapshots += FormProbe(form).PictureBuffer().cacheKey() != bufferBefore ? 1 : 0;
    }
    PrintSummary("cancel", Summarise(latencies));
    PrintSummary("cancel.handler", Summarise(handling));
    PrintCount("cancel.snapshots", snapshots);
    PrintCount("cancel.missed", missed);
    PrintCount("cancel.failed", failed);
}

// "Linien mitführen" on, the electromagnet's lines with the fields added,
// switching off, large dB/dt: the settings with the most steps over a drag. The
// slider goes from 0 to 100 one position a mouse move; counted are the
// pictures shown while it moves and the gaps of the event loop, then the time
// from the last move until the run's own picture is shown.
bool MeasureDrag(EventTimingApplication& app, TForm1& form)
{
    induktar::SceneSettings slowest;
    slowest.AddFields = true;
    slowest.SwitchOn = false;
    FormProbe(form).ApplySettings(slowest);
    form.ScrollBar1->setValue(0);
    form.CheckBox4->setChecked(true);
    ShownPictures shown(form);
    RunEventLoopFor(SettleMilliseconds);

    LoopGapProbe probe;
    app.IgnoreReceiver(&probe.Timer());
    QTimer hand;
    hand.setTimerType(Qt::PreciseTimer);
    qint64 lastMove = 0;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        form.ScrollBar1->setValue(form.ScrollBar1->value() + 1);
        lastMove = shown.Nanoseconds();
        if (form.ScrollBar1->value() == form.ScrollBar1->maximum()) {
            hand.stop();
        }
    });
    probe.Start();
    app.StartTiming();
    shown.Start();
    hand.start(DragMoveMilliseconds);
    while (hand.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const qint64 dragEnd = shown.Nanoseconds();
    const bool rested = WaitUntil([&] { return shown.RestedAfter(lastMove) >= 0; }, RestTimeoutMilliseconds);
    app.StopTiming();
    probe.Stop();
    if (!rested) {
        std::fprintf(stderr, "The lines did not rest within %d s of the drag.\n", RestTimeoutMilliseconds / 1000);
        return false;
    }
    const double dragSeconds = static_cast<double>(dragEnd) / 1e9;
    const long picturesWhileMoving = shown.CountBetween(0, dragEnd);
    PrintCount("drag.moves", form.ScrollBar1->maximum());
    PrintFigure("drag.seconds", dragSeconds);
    PrintCount("drag.pictures", picturesWhileMoving);
    PrintFigure("drag.pictures_per_second", static_cast<double>(picturesWhileMoving) / dragSeconds);
    PrintFigure("drag.rest_ms", static_cast<double>(shown.RestedAfter(lastMove) - lastMove) / 1e6);
    PrintSummary("drag.gap", Summarise(probe.LateMilliseconds()));
    PrintSummary("drag.event", Summarise(app.DeliveryMilliseconds()));
    PrintFigure("drag.event.slowest", app.SlowestDelivery());
    return true;
}

bool MeasureMemory(TForm1& form)
{
    PrintFigure("window.peak_shown_mb", PeakResidentMegabytes());
    Click(form.Button1);
    if (!WaitForRunEnd(form, RunTimeoutMilliseconds)) {
        return false;
    }
    RunEventLoopFor(SettleMilliseconds);
    PrintFigure("window.peak_after_run_mb", PeakResidentMegabytes());
    Click(form.Button6);
    RunEventLoopFor(SettleMilliseconds);
    PrintFigure("window.peak_after_info_mb", PeakResidentMegabytes());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    PreferOffscreenPlatform();
    EventTimingApplication app(argc, argv);
    const ProbeOptions options = ParseOptions(app);
    QApplication::setFont(RegularFont());

    TForm1 form;
    ShowMaximisedOnScreen(form);
    if (!WaitUntilExposed(form, ExposeTimeoutMilliseconds)) {
        std::fprintf(stderr, "The window never came on screen.\n");
        return 1;
    }
    RunEventLoopFor(SettleMilliseconds);
    if (options.stepsPerSecond) {
        form.SetStepsPerSecond(*options.stepsPerSecond);
    }
    PrintFigure("platform", QApplication::platformName().toStdString());
    PrintCount("window.width", form.width());
    PrintCount("window.height", form.height());

    if (options.memory) {
        return MeasureMemory(form) ? 0 : 1;
    }
    if (options.drag) {
        return MeasureDrag(app, form) ? 0 : 1;
    }
    if (options.companion) {
        return MeasureCompanion(app, form) ? 0 : 1;
    }
    if (!MeasureRun(app, form)) {
        return 1;
    }
    MeasureCancel(form, options);
    return 0;
}

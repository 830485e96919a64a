// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The yardstick for the window's memory: an empty Qt Widgets window, shown
// maximised on the same platform, reports its peak resident memory.
//
//   induktar_empty_window        (offscreen unless QT_QPA_PLATFORM or -platform says otherwise)

#include "bench/PeakMemory.h"
#include "bench/SampleSummary.h"
#include "bench/WindowOnScreen.h"
#include "window/OffscreenPlatform.h"

#include <QApplication>
#include <QWidget>

namespace {

// Long enough for the first paint and whatever the platform does after it.
constexpr int SettleMilliseconds = 1000;
constexpr int ExposeTimeoutMilliseconds = 10000;

} // namespace

int main(int argc, char* argv[])
{
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    QWidget window;
    ShowMaximisedOnScreen(window);
    if (!WaitUntilExposed(window, ExposeTimeoutMilliseconds)) {
        return 1;
    }
    RunEventLoopFor(SettleMilliseconds);
    PrintFigure("platform", QApplication::platformName().toStdString());
    PrintCount("empty.window_width", window.width());
    PrintCount("empty.window_height", window.height());
    PrintFigure("empty.peak_mb", PeakResidentMegabytes());
    return 0;
}

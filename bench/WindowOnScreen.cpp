// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/WindowOnScreen.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void ShowMaximisedOnScreen(QWidget& window)
{
    // If screen() is null, the geometry is left alone and only showMaximized applies.
    if (const QScreen* screen = window.screen()) {
        window.setGeometry(screen->availableGeometry());
    }
    window.showMaximized();
}

bool WaitUntilExposed(QWidget& window, int timeoutMs)
{
    // windowHandle is null until the native window exists, so it is checked before isExposed.
    return WaitUntil([&window] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); },
                     timeoutMs);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // A condition that already holds returns true even with a zero timeout. Otherwise the check
    // runs every 10 ms, so the wait can overrun timeoutMs by one slice.
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        RunEventLoopFor(10);
    }
    return true;
}

void RunEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    // The precise timer keeps the wait close to the requested time.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

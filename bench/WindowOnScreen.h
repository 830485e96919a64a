// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <functional>

class QWidget;

// Shows a window maximised over the screen's available area. The geometry is
// set as well, so that the window has the same size with or without a window
// manager to honour the maximised state (Xvfb has none), and two windows shown
// this way are compared on equal terms.
void ShowMaximisedOnScreen(QWidget& window);

// Lets the event loop run until the window is on screen; false after timeoutMs without.
bool WaitUntilExposed(QWidget& window, int timeoutMs);
// Lets the event loop run until the condition holds; false after timeoutMs without.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

// Lets the event loop run for this long.
void RunEventLoopFor(int milliseconds);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QByteArray>
#include <QtGlobal>

// For the programs that draw without showing anything (the renderer, the
// picture generator, the measuring probes): with no platform named, Qt would
// look for a display and abort where there is none; the offscreen platform
// draws the same pixels anywhere. Call before the application is created.
inline void PreferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

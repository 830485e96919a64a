// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "tools/RenderOptions.h"

#include <QByteArray>
#include <QImage>

// The PNG picture the options ask for: at scale 1 exactly the window's drawing
// area after the run (or at the instant asked for); larger, the same scene and
// run drawn at that resolution. Needs a QGuiApplication.
QImage RenderRaster(const RenderOptions& options);

// The picture (or the time course's table) the options ask for, encoded in
// their format; empty when the encoding fails.
QByteArray RenderPicture(const RenderOptions& options);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "window/Unit1.h"

#include "picture/Raster.h"
#include "window/RasterImage.h"

#include <QImage>
#include <QString>

#include <memory>

// A shown window that draws as fast as the machine can, so that tests wait for
// the end of a run and never for the clock.
std::unique_ptr<TForm1> ShownForm();

QWidget* Control(TForm1& form, const QString& name);

// Operates a control with the mouse as a user would; the slider takes one step right.
void UserClick(QWidget* control);

// Presses "Zeichnen" and lets the event loop run until the run is over.
bool DrawThroughEventLoop(TForm1& form);

// Pixels of the drawing area's line layer that hold a plotted colour.
long LinePixels(const QImage& layer);

// The window's pixel colour as 0xRRGGBB, from a fresh rendering of the window.
QRgb WindowPixel(TForm1& form, int x, int y);

// The whole run with these settings, traced by the core on its own.
induktar::Raster CoreRun(const induktar::SceneSettings& settings);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"
#include "picture/SceneShapes.h"

#include <QImage>

// The drawing area exactly as the window shows it after a finished run with
// these settings: scene, electromagnet, pole labels, markers and lines, made by
// the window itself (never shown on screen), with the markers in the given
// convention and the labels in the installed language. Needs a QApplication.
QImage RenderDrawingArea(const induktar::SceneSettings& settings,
                         induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow);

// The scene beneath the lines as the window shows it after "Zeichnen" with these
// settings, as shapes: the same scene as RenderDrawingArea's, at any size.
induktar::Shapes DrawingAreaScene(const induktar::SceneSettings& settings,
                                  induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/RunSetup.h"
#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"
#include "picture/SceneShapes.h"

#include <QImage>

// The drawing area exactly as the window shows it after a finished run:
// scene, electromagnet, pole labels, markers and lines, drawn from the core's
// shapes (the pixels the window's own widgets paint) and the core's run,
// without building a window. The label on the core speaks the installed
// language. Needs a QGuiApplication for the fonts.
QImage RenderDrawingArea(const induktar::SceneSettings& settings,
                         induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow);

// The same for a run set up by hand (the experiment at an instant), over the
// scene of these settings with these markers.
// `slottedRing`: the scene shows the cut of the slotted ring.
QImage RenderDrawingArea(const induktar::RunSetup& setup, induktar::MarkerPair markers, bool slottedRing = false);

// The scene beneath the lines as the window shows it after "Zeichnen" with these
// settings, as shapes: the same scene as RenderDrawingArea's, at any size.
induktar::Shapes DrawingAreaScene(const induktar::SceneSettings& settings,
                                  induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow);
induktar::Shapes DrawingAreaScene(const induktar::SceneSettings& settings, induktar::MarkerPair markers,
                                  bool slottedRing = false);

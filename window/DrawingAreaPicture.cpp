// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/DrawingAreaPicture.h"

#include "behaviour/ShownScene.h"
#include "drawing/ParallelRun.h"
#include "model/SceneGeometry.h"
#include "translations/Translations.h"
#include "window/ImageSurface.h"
#include "window/ScenePainting.h"

#include <thread>

namespace {

// hardware_concurrency() may report 0 when the count is unknown, so the max keeps DrawRun at one
// thread or more.
unsigned Threads()
{
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace

induktar::Shapes DrawingAreaScene(const induktar::SceneSettings& settings, induktar::MarkerPair markers,
                                  bool slottedRing)
{
    // The installed language goes to SceneOf so that the label on the core is written in it.
    return induktar::SceneOf(settings, markers, slottedRing, InstalledLanguage().toStdString());
}

induktar::Shapes DrawingAreaScene(const induktar::SceneSettings& settings, induktar::CurrentConvention convention)
{
    // The markers come from the settings and the convention, and the scene is drawn without the
    // slotted ring's cut.
    return DrawingAreaScene(settings, induktar::MarkersFor(settings, convention));
}

// The scene is drawn at scale 1 and converted to 32 bits a pixel, because ImageSurface writes one
// QRgb per pixel. Only after the run is it converted down to three bytes a pixel.
QImage RenderDrawingArea(const induktar::RunSetup& setup, induktar::MarkerPair markers, bool slottedRing)
{
    // The snapshot's format: three bytes a pixel, as the window keeps its pictures.
    QImage picture = ShapesPicture(induktar::AreaWidth, induktar::AreaHeight,
                                   DrawingAreaScene(setup.settings, markers, slottedRing), 1)
                         .convertToFormat(QImage::Format_RGB32);
    // ImageSurface keeps a pointer into picture's pixels, so picture is not copied until DrawRun
    // returns.
    ImageSurface lines(picture);
    induktar::DrawRun(setup, lines, Threads());
    return picture.convertToFormat(QImage::Format_RGB888);
}

QImage RenderDrawingArea(const induktar::SceneSettings& settings, induktar::CurrentConvention convention)
{
    // SetupFor turns the settings into a run, and the slotted ring defaults to false.
    return RenderDrawingArea(induktar::SetupFor(settings), induktar::MarkersFor(settings, convention));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderPicture.h"

#include "drawing/InstantStep.h"
#include "drawing/ParallelRun.h"
#include "model/TimeCourse.h"
#include "picture/Raster.h"
#include "picture/ScaledLines.h"
#include "picture/SvgPicture.h"
#include "picture/TimeCourseCsv.h"
#include "picture/TracedLines.h"
#include "tools/PngEncoder.h"
#include "window/DrawingAreaPicture.h"
#include "window/ImageSurface.h"
#include "window/PdfPicture.h"
#include "window/RasterImage.h"
#include "window/ScenePainting.h"

#include <thread>

using namespace induktar;

namespace {

unsigned Threads()
{
    return std::max(1U, std::thread::hardware_concurrency());
}

InductionExperiment ExperimentOf(const RenderOptions& options)
{
    return InductionExperiment(ExperimentFrom(options.settings, options.ring));
}

// The run the options ask for, and the markers that go with it: the still
// picture of the settings, or the experiment at an instant.
struct Drawing {
    RunSetup setup;
    MarkerPair markers;
};

Drawing DrawingOf(const RenderOptions& options)
{
    const std::optional<double> time =
        options.step ? std::optional<double>(InstantOf(options.settings, {options.ring, *options.step}).time)
                     : options.time;
    if (time) {
        const SceneSettings& s = options.settings;
        const InstantPicture instant =
            PictureAt(ExperimentOf(options), *time, {s.StartSet, s.ColorMode, s.BlackBackground, options.convention});
        return {instant.setup, instant.markers};
    }
    return {SetupFor(options.settings), MarkersFor(options.settings, options.convention)};
}

Shapes SceneOf(const RenderOptions& options, const Drawing& drawing)
{
    return options.linesOnly ? Shapes{} : DrawingAreaScene(drawing.setup.settings, drawing.markers);
}

std::vector<Polyline> Polylines(const RunSetup& setup)
{
    TracedLines lines;
    DrawRun(setup, lines, Threads());
    return lines.Lines();
}

QImage ScaledPicture(const RenderOptions& options, const Drawing& drawing)
{
    const double scale = options.scale;
    QImage image(AreaWidth * options.scale, AreaHeight * options.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!options.linesOnly) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        PaintShapes(painter, SceneOf(options, drawing));
    }
    ImageSurface device(image);
    ScaledLines lines(scale, device);
    DrawRun(drawing.setup, lines, Threads());
    return image;
}

QImage RasterPicture(const RenderOptions& options, const Drawing& drawing)
{
    if (options.scale != 1) {
        return ScaledPicture(options, drawing);
    }
    if (!options.linesOnly) {
        return RenderDrawingArea(drawing.setup, drawing.markers);
    }
    induktar::Raster raster(options.settings.BlackBackground ? Black : White);
    DrawRun(drawing.setup, raster, Threads());
    return LinesLayerImage(raster);
}

} // namespace

QImage RenderRaster(const RenderOptions& options)
{
    return RasterPicture(options, DrawingOf(options));
}

QByteArray RenderPicture(const RenderOptions& options)
{
    if (options.format == PictureFormat::Csv) {
        return QByteArray::fromStdString(
            TimeCourseCsv(ComputeTimeCourse(ExperimentFrom(options.settings, options.ring))));
    }
    const Drawing drawing = DrawingOf(options);
    switch (options.format) {
    case PictureFormat::Svg:
        return QByteArray::fromStdString(SvgPicture(SceneOf(options, drawing), Polylines(drawing.setup)));
    case PictureFormat::Pdf:
        return PdfPicture(SceneOf(options, drawing), Polylines(drawing.setup));
    case PictureFormat::Png:
    case PictureFormat::Csv:
        break;
    }
    return EncodePng(RasterPicture(options, drawing));
}

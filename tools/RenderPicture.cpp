// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderPicture.h"

#include "drawing/ParallelRun.h"
#include "picture/Raster.h"
#include "picture/ScaledLines.h"
#include "picture/SvgPicture.h"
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

Shapes SceneOf(const RenderOptions& options)
{
    return options.linesOnly ? Shapes{} : DrawingAreaScene(options.settings, options.convention);
}

std::vector<Polyline> Polylines(const SceneSettings& settings)
{
    TracedLines lines;
    DrawRun(settings, lines, Threads());
    return lines.Lines();
}

QImage ScaledPicture(const RenderOptions& options)
{
    const double scale = options.scale;
    QImage image(AreaWidth * options.scale, AreaHeight * options.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!options.linesOnly) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        PaintShapes(painter, SceneOf(options));
    }
    ImageSurface device(image);
    ScaledLines lines(scale, device);
    DrawRun(options.settings, lines, Threads());
    return image;
}

} // namespace

QImage RenderRaster(const RenderOptions& options)
{
    if (options.scale != 1) {
        return ScaledPicture(options);
    }
    if (!options.linesOnly) {
        // The window itself draws the picture, so that the two never disagree.
        return RenderDrawingArea(options.settings, options.convention);
    }
    Raster raster(options.settings.BlackBackground ? Black : White);
    DrawRun(options.settings, raster, Threads());
    return LinesLayerImage(raster);
}

QByteArray RenderPicture(const RenderOptions& options)
{
    switch (options.format) {
    case PictureFormat::Svg:
        return QByteArray::fromStdString(SvgPicture(SceneOf(options), Polylines(options.settings)));
    case PictureFormat::Pdf:
        return PdfPicture(SceneOf(options), Polylines(options.settings));
    case PictureFormat::Png:
        break;
    }
    return EncodePng(RenderRaster(options));
}

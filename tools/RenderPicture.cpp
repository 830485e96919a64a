// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderPicture.h"

#include "drawing/InstantStep.h"
#include "drawing/ParallelRun.h"
#include "model/CourseRange.h"
#include "model/TimeCourse.h"
#include "picture/CaptionedGraphs.h"
#include "picture/Raster.h"
#include "picture/ScaledLines.h"
#include "picture/SvgPicture.h"
#include "picture/TimeCourseCsv.h"
#include "picture/TracedLines.h"
#include "texts/ExportCaption.h"
#include "texts/TimeCourseTexts.h"
#include "tools/PngEncoder.h"
#include "translations/Translations.h"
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
    // hardware_concurrency may report 0 when it cannot tell; the runs then still get one thread.
    return std::max(1U, std::thread::hardware_concurrency());
}

// The run the options ask for, and the markers that go with it: the still
// picture of the settings, or the experiment at an instant.
struct Drawing {
    // What DrawRun traces, for the still picture or the instant.
    RunSetup setup;
    MarkerPair markers;
    bool slottedRing = false; // the instant of the slotted ring shows its cut
};

// The instant asked for, in s since the switching: --time as given, or the
// time of --step over the part of the course the companion shows first.
std::optional<double> InstantTime(const RenderOptions& options)
{
    // Without --step the instant is --time as given, or none for the still picture.
    if (!options.step) {
        return options.time;
    }
    // The step is placed on the experiment's default range, the part the companion shows first,
    // and InstantOf turns it into seconds; any --time is ignored, though ParseRenderArguments
    // refuses the two together.
    const InstantStep step{options.ring,      *options.step,    options.drive,
                           options.frequency, options.ringFree, DefaultRange(ExperimentOf(options))};
    return InstantOf(options.settings, step).time;
}

Drawing DrawingOf(const RenderOptions& options)
{
    const std::optional<double> time = InstantTime(options);
    // At an instant, the picture comes from the experiment at that time with the scene's start
    // set, colours and background plus the convention and ring field; the still picture never
    // marks the slotted ring's cut.
    if (time) {
        const SceneSettings& s = options.settings;
        const InstantPicture instant =
            PictureAt(InductionExperiment(ExperimentOf(options)), *time,
                      {s.StartSet, s.ColorMode, s.BlackBackground, options.convention, options.ringField});
        return {instant.setup, instant.markers, options.ring == RingMaterial::Slotted};
    }
    return {SetupFor(options.settings), MarkersFor(options.settings, options.convention)};
}

Shapes SceneOf(const RenderOptions& options, const Drawing& drawing)
{
    // Lines-only leaves out every shape, so only the field lines are drawn.
    return options.linesOnly ? Shapes{}
                             : DrawingAreaScene(drawing.setup.settings, drawing.markers, drawing.slottedRing);
}

std::vector<Polyline> Polylines(const RunSetup& setup)
{
    // Collects the lines as polylines for the vector formats instead of plotting pixels.
    TracedLines lines;
    DrawRun(setup, lines, Threads());
    return lines.Lines();
}

QImage ScaledPicture(const RenderOptions& options, const Drawing& drawing)
{
    const double scale = options.scale;
    // Scale 3 gives an image three times the area's width and height; the painter's own scale lets
    // the shapes be drawn in area units.
    QImage image(AreaWidth * options.scale, AreaHeight * options.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The shapes are painted first and the painter ends with this block, so the lines drawn
    // afterwards lie on top.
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
    // Only scale 1 goes through the window's own rendering; any other scale is drawn afresh by
    // ScaledPicture.
    if (options.scale != 1) {
        return ScaledPicture(options, drawing);
    }
    if (!options.linesOnly) {
        return RenderDrawingArea(drawing.setup, drawing.markers, drawing.slottedRing);
    }
    // Lines-only at scale 1 plots into a raster on the settings' background colour.
    induktar::Raster raster(options.settings.BlackBackground ? Black : White);
    DrawRun(drawing.setup, raster, Threads());
    return LinesLayerImage(raster);
}

// The companion's graphs as the window saves them: the part it shows first
// (the whole course where the instant lies beyond it), the cursor at the instant
// asked for, or none, and the caption beneath, in the installed language.
Shapes GraphsOf(const RenderOptions& options)
{
    const Translation translation = TranslationInto(InstalledLanguage().toStdString(), TimeCourseContext);
    const TimeCourse course = ComputeTimeCourse(ExperimentOf(options));
    const double beginning = ShownDuration(course, DefaultRange(course.experiment.Settings()));
    const std::optional<double> time = InstantTime(options);
    // Example: if the first part ends at 0.2 s, an instant of 0.5 s shows the whole duration,
    // while 0.1 s or no instant keeps the first part.
    const double shown = time.value_or(0) > beginning ? course.experiment.Duration() : beginning;
    const Shapes graphs =
        time ? TimeCourseGraphs(course, *time, translation, shown) : TimeCourseGraphs(course, translation, shown);
    return CaptionedGraphs(graphs, ExportCaption(course.experiment.Settings(), time, translation));
}

QByteArray RenderGraphs(const RenderOptions& options)
{
    const Shapes graphs = GraphsOf(options);
    // Png and Csv both end in a PNG at the fixed GraphsPictureScale; ParseRenderArguments refuses
    // --graphs with a .csv output or with --scale.
    switch (options.format) {
    case PictureFormat::Svg:
        return QByteArray::fromStdString(SvgShapes(graphs, CaptionedGraphsWidth, CaptionedGraphsHeight));
    case PictureFormat::Pdf:
        return PdfShapes(graphs, CaptionedGraphsWidth, CaptionedGraphsHeight, QStringLiteral("Zeitverlauf"));
    case PictureFormat::Png:
    case PictureFormat::Csv:
        break;
    }
    return EncodePng(ShapesPicture(CaptionedGraphsWidth, CaptionedGraphsHeight, graphs, GraphsPictureScale));
}

} // namespace

// Gives the field picture as an image for any options, without looking at format or graphs.
QImage RenderRaster(const RenderOptions& options)
{
    return RasterPicture(options, DrawingOf(options));
}

QByteArray RenderPicture(const RenderOptions& options)
{
    if (options.graphs) {
        return RenderGraphs(options);
    }
    // A table needs no field picture, so it is written before DrawingOf runs.
    if (options.format == PictureFormat::Csv) {
        return QByteArray::fromStdString(TimeCourseCsv(ComputeTimeCourse(ExperimentOf(options))));
    }
    const Drawing drawing = DrawingOf(options);
    switch (options.format) {
    case PictureFormat::Svg:
        // The vector formats get the scene's shapes and the traced lines separately and ignore
        // --scale.
        return QByteArray::fromStdString(SvgPicture(SceneOf(options, drawing), Polylines(drawing.setup)));
    case PictureFormat::Pdf:
        return PdfPicture(SceneOf(options, drawing), Polylines(drawing.setup));
    case PictureFormat::Png:
    case PictureFormat::Csv:
        break;
    }
    // An empty array here means encoding failed, which WriteOutput reports.
    return EncodePng(RasterPicture(options, drawing));
}

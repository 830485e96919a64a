// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The worker's surface of the page's module: tracing runs and complete
// pictures, their pixels for the page and their steps for the SVG picture.
// Pixels stay in the module's memory, and the page copies them from there.
#include "web/ExportedText.h"
#include "web/PartWords.h"
#include "web/PictureShapes.h"
#include "web/PlottedPixels.h"
#include "web/SettingsCode.h"

#include "drawing/FieldLineTracer.h"
#include "drawing/InstantStep.h"
#include "drawing/RunParts.h"
#include "drawing/RunSlice.h"

#include <cstdint>
#include <optional>
#include <vector>

// The page's clock (performance.now()), for the budget of a slice.
extern "C" double induktar_now_milliseconds();

namespace {

using induktar::web::SettingsOfCode;

induktar::FieldLineTracer tracer;
induktar::web::PlottedPixels plotted;
// The picture being joined, and its parts' lines, by part.
induktar::RunSetup pictureSetup;
bool pictureExact = false;
std::vector<std::vector<induktar::web::PictureLine>> pictureParts;
// The words of a part traced here, or of a part another worker traced.
std::vector<std::uint32_t> partWords;

// A run's settings with the instant of the experiment, when `ring` is one
// (RingMaterial's number; -1: the still picture), at the slider's step, and
// its course by CourseCode.
induktar::RunSetup SetupOf(int settings, int ring, int step, int course)
{
    std::optional<induktar::InstantStep> instant;
    if (ring >= 0) {
        instant = induktar::web::InstantOfCodes(static_cast<induktar::RingMaterial>(ring), step, course);
    }
    return induktar::SetupOf(SettingsOfCode(settings), instant);
}

} // namespace

INDUKTAR_EXPORT int induktar_tick_milliseconds()
{
    return induktar::TickMilliseconds;
}

INDUKTAR_EXPORT void induktar_start(int settings, int ring, int step, int course)
{
    plotted.Clear();
    tracer.Start(SetupOf(settings, ring, step, course));
}

// One slice of the paced run: the steps due `paceMilliseconds` after the run
// began, within the slice's budget. Returns how many pixels they plotted; the
// pixels stand at induktar_plotted() until the next call, and the same lines
// at the screen's resolution at induktar_device_plotted().
INDUKTAR_EXPORT int induktar_slice(double paceMilliseconds, int stepsPerSecond)
{
    plotted.Clear();
    const long due =
        induktar::StepsDue(static_cast<std::int64_t>(paceMilliseconds * 1e6), stepsPerSecond, tracer.StepsTaken());
    const double began = induktar_now_milliseconds();
    induktar::AdvanceSlice(tracer, plotted, due,
                           [began] { return static_cast<std::int64_t>((induktar_now_milliseconds() - began) * 1e6); });
    return plotted.Area().Count();
}

// The cancel rule, taken to the end at once: every remaining line takes one
// more step. Returns the pixels as induktar_slice does.
INDUKTAR_EXPORT int induktar_cancel()
{
    plotted.Clear();
    tracer.RequestCancel();
    tracer.Advance(induktar::UnlimitedSteps, plotted);
    return plotted.Area().Count();
}

INDUKTAR_EXPORT int induktar_running()
{
    return tracer.Running() ? 1 : 0;
}

INDUKTAR_EXPORT double induktar_steps_taken()
{
    return static_cast<double>(tracer.StepsTaken());
}

// ---- A complete picture drawn by several workers: each traces a part of its
// lines (induktar_trace_part), and one joins them (induktar_join_parts).

// Part `part` of `parts` of the whole picture of these settings, the run's own
// lines when exact is 1 and the faster preview's otherwise, with their pixels
// at `scale` device pixels a pixel, as words for the worker that joins them;
// returns their count, the words stand at induktar_part_words().
INDUKTAR_EXPORT int induktar_trace_part(int exact, int settings, int ring, int step, int course, int part, int parts,
                                        double scale)
{
    const std::vector<induktar::RecordingSurface> lines =
        induktar::TracePart(SetupOf(settings, ring, step, course), exact != 0, part, parts);
    partWords = induktar::web::WordsOfPart(induktar::web::PictureLinesOf(lines, scale));
    return static_cast<int>(partWords.size());
}

INDUKTAR_EXPORT const std::uint32_t* induktar_part_words()
{
    return partWords.data();
}

// A new picture of `parts` parts, of which this worker traces the first.
INDUKTAR_EXPORT void induktar_begin_parts(int exact, int settings, int ring, int step, int course, int parts)
{
    pictureSetup = SetupOf(settings, ring, step, course);
    pictureExact = exact != 0;
    pictureParts.assign(static_cast<std::size_t>(parts), {});
    pictureParts[0] =
        induktar::web::PictureLinesOf(induktar::TracePart(pictureSetup, pictureExact, 0, parts), plotted.Scale());
}

// Room for `count` words of a part another worker traced; induktar_add_part takes them.
INDUKTAR_EXPORT std::uint32_t* induktar_part_buffer(int count)
{
    partWords.resize(static_cast<std::size_t>(count));
    return partWords.data();
}

INDUKTAR_EXPORT void induktar_add_part(int part)
{
    pictureParts[static_cast<std::size_t>(part)] = induktar::web::PartOfWords(partWords);
}

// Every part's lines in the order of one run: returns the pixel count, the
// pixels stand at induktar_plotted() like a slice's. Once shown
// (induktar_keep_picture) the picture replaces every line before it.
INDUKTAR_EXPORT int induktar_join_parts()
{
    plotted.Clear();
    plotted.BeginPicture();
    std::vector<std::size_t> next(pictureParts.size(), 0);
    for (const int part : induktar::PartsOfLines(pictureSetup, pictureExact, static_cast<int>(pictureParts.size()))) {
        const auto k = static_cast<std::size_t>(part);
        plotted.AddPictureLine(pictureParts[k][next[k]++]);
    }
    plotted.EndPicture();
    pictureParts.clear();
    return plotted.Area().Count();
}

// The page shows the last complete picture: its lines are the area's now.
INDUKTAR_EXPORT void induktar_keep_picture()
{
    plotted.KeepPicture();
}

INDUKTAR_EXPORT const std::uint32_t* induktar_plotted()
{
    return plotted.Area().Data();
}

INDUKTAR_EXPORT const std::uint32_t* induktar_device_plotted()
{
    return plotted.Device().Data();
}

INDUKTAR_EXPORT int induktar_device_count()
{
    return plotted.Device().Count();
}

// The screen's resolution changed to `scale` device pixels a pixel: every line
// since the area was last cleared, drawn anew at it, stands at
// induktar_device_plotted(); the following steps are drawn at it too.
INDUKTAR_EXPORT int induktar_rescale(double scale)
{
    plotted.Clear();
    plotted.Rescale(scale);
    return plotted.Device().Count();
}

// The layer's size at the resolution of induktar_rescale, in device pixels.
INDUKTAR_EXPORT int induktar_device_width()
{
    return plotted.DeviceWidth();
}

INDUKTAR_EXPORT int induktar_device_height()
{
    return plotted.DeviceHeight();
}

// The drawing area was cleared: a later scale draws none of the lines before.
INDUKTAR_EXPORT void induktar_clear_lines()
{
    plotted.ClearLines();
}

// The steps of the last slice, cancel or joined picture, as StepNumbers writes
// them, for the page's SVG picture; induktar_step_count() numbers.
INDUKTAR_EXPORT const double* induktar_steps()
{
    return plotted.Steps().data();
}

INDUKTAR_EXPORT int induktar_step_count()
{
    return static_cast<int>(plotted.Steps().size());
}

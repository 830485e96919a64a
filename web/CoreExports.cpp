// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What the page asks of the core, as plain C functions of the WebAssembly
// module. Numbers cross as int and double; texts and plotted pixels stay in the
// module's memory, and the page reads them from there.
#include "web/LayoutJson.h"

#include "drawing/FieldLineTracer.h"
#include "drawing/PreviewRun.h"
#include "drawing/RunPace.h"
#include "model/ControlStates.h"
#include "model/CurrentMarkers.h"
#include "model/SceneGeometry.h"
#include "picture/SvgPicture.h"
#include "picture/TracedLines.h"

#include <cstdint>
#include <string>
#include <vector>

#define INDUKTAR_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace {

using induktar::SceneSettings;

// Collects what a slice of the run plots, two words a pixel: px | py << 16,
// then the colour 0x00BBGGRR. Every step also goes into the lines since the
// area was last cleared, from which the SVG picture is drawn.
class PlottedPixels final : public induktar::DrawingSurface {
public:
    void SetPixel(int px, int py, induktar::Color color) override
    {
        words_.push_back(static_cast<std::uint32_t>(px) | (static_cast<std::uint32_t>(py) << 16));
        words_.push_back(color);
    }
    void StepTraced(const induktar::TracedStep& step) override { lines_.StepTraced(step); }
    void Clear() { words_.clear(); }
    const std::uint32_t* Data() const { return words_.data(); }
    int Count() const { return static_cast<int>(words_.size() / 2); }
    induktar::TracedLines& Lines() { return lines_; }

private:
    std::vector<std::uint32_t> words_;
    induktar::TracedLines lines_;
};

induktar::FieldLineTracer tracer;
PlottedPixels plotted;

// The settings cross as the page's controls stand: the check marks of
// "Ring", "Felder addieren", "einschalten", " umpolen", "groß", "einfarbig",
// "zweifarbig" and "schwarzer Hintergrund", then the slider.
SceneSettings SettingsOf(int ring, int add, int switchOn, int reversed, int large, int single, int two, int black,
                         int position)
{
    induktar::ControlStates controls;
    controls.RadioButton8 = ring != 0;
    controls.CheckBox1 = add != 0;
    controls.RadioButton1 = switchOn != 0;
    controls.CheckBox2 = reversed != 0;
    controls.RadioButton6 = large != 0;
    controls.RadioButton4 = single != 0;
    controls.RadioButton9 = two != 0;
    controls.CheckBox3 = black != 0;
    controls.ScrollBar1 = position;
    return induktar::SettingsFromControls(controls);
}

} // namespace

INDUKTAR_EXPORT const char* induktar_layout_json()
{
    static const std::string json = induktar::web::LayoutJson();
    return json.c_str();
}

INDUKTAR_EXPORT int induktar_magnet_left(int base, int position)
{
    return induktar::MagnetLeft(base, position);
}

// Marker pairs cross as 0: none, 1: cross on top, 2: dot on top; conventions
// as 0: the electrons' flow, 1: the conventional current.
INDUKTAR_EXPORT int induktar_markers(int ring, int add, int switchOn, int reversed, int large, int single, int two,
                                     int black, int position, int convention)
{
    return static_cast<int>(
        induktar::MarkersFor(SettingsOf(ring, add, switchOn, reversed, large, single, two, black, position),
                             static_cast<induktar::CurrentConvention>(convention)));
}

INDUKTAR_EXPORT int induktar_other_convention(int markers)
{
    return static_cast<int>(induktar::InOtherConvention(static_cast<induktar::MarkerPair>(markers)));
}

INDUKTAR_EXPORT int induktar_default_steps_per_second()
{
    return induktar::DefaultStepsPerSecond;
}

// Doubles carry the 64-bit counts across, exactly up to 2^53.
INDUKTAR_EXPORT double induktar_steps_due(double elapsedNanoseconds, int stepsPerSecond, double stepsDrawn)
{
    return static_cast<double>(induktar::StepsDue(static_cast<std::int64_t>(elapsedNanoseconds), stepsPerSecond,
                                                  static_cast<long>(stepsDrawn)));
}

INDUKTAR_EXPORT void induktar_start(int ring, int add, int switchOn, int reversed, int large, int single, int two,
                                    int black, int position)
{
    plotted.Clear();
    tracer.Start(SettingsOf(ring, add, switchOn, reversed, large, single, two, black, position));
}

// Takes at most maxSteps steps and returns how many pixels they plotted; the
// pixels stand at induktar_plotted() until the next call.
INDUKTAR_EXPORT int induktar_advance(double maxSteps)
{
    // long has 32 bits here; anything beyond it means the whole rest of the run.
    const long steps = maxSteps < static_cast<double>(induktar::UnlimitedSteps) ? static_cast<long>(maxSteps)
                                                                                : induktar::UnlimitedSteps;
    plotted.Clear();
    tracer.Advance(steps, plotted);
    return plotted.Count();
}

// The whole picture of these settings at once, the run's own pixels when exact
// is 1 and the faster preview otherwise; returns the pixel count, the pixels
// stand at induktar_plotted() like a slice's. It replaces every line before it.
INDUKTAR_EXPORT int induktar_complete_picture(int exact, int ring, int add, int switchOn, int reversed, int large,
                                              int single, int two, int black, int position)
{
    const SceneSettings settings = SettingsOf(ring, add, switchOn, reversed, large, single, two, black, position);
    plotted.Clear();
    plotted.Lines().Clear();
    if (exact != 0) {
        induktar::DrawRun(settings, plotted, 1);
    } else {
        induktar::DrawPreview(settings, plotted, 1);
    }
    return plotted.Count();
}

INDUKTAR_EXPORT const std::uint32_t* induktar_plotted()
{
    return plotted.Data();
}

// The drawing area was cleared: the SVG picture starts again with no lines.
INDUKTAR_EXPORT void induktar_clear_lines()
{
    plotted.Lines().Clear();
}

// The framed drawing area as an SVG document, as the window saves it: the
// scene as the page shows it and every line traced since the area was last
// cleared.
INDUKTAR_EXPORT const char* induktar_svg(int black, int position, int reversed, int markers)
{
    static std::string svg;
    induktar::SceneView view;
    view.blackBackground = black != 0;
    view.magnetPosition = position;
    view.reversed = reversed != 0;
    view.markers = static_cast<induktar::MarkerPair>(markers);
    svg = induktar::SvgPicture(induktar::Scene(view, induktar::SceneTexts{}), plotted.Lines().Lines(),
                               induktar::Frame(induktar::Black));
    return svg.c_str();
}

INDUKTAR_EXPORT void induktar_cancel()
{
    tracer.RequestCancel();
}

INDUKTAR_EXPORT int induktar_running()
{
    return tracer.Running() ? 1 : 0;
}

INDUKTAR_EXPORT double induktar_steps_taken()
{
    return static_cast<double>(tracer.StepsTaken());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What the page asks of the core, as plain C functions of the WebAssembly
// module. Numbers cross as int and double; texts and plotted pixels stay in the
// module's memory, and the page reads them from there. The page's main thread
// uses the window's behaviour (FormController); its worker traces.
#include "web/JsonText.h"
#include "web/LayoutJson.h"
#include "web/LessonJson.h"
#include "web/PageTextsJson.h"
#include "web/PartWords.h"
#include "web/PictureShapes.h"
#include "web/SettingsCode.h"
#include "web/ShapesJson.h"
#include "web/UpdateJson.h"

#include "behaviour/FormController.h"
#include "behaviour/SettingsGrammar.h"
#include "drawing/FieldLineTracer.h"
#include "drawing/InstantStep.h"
#include "drawing/RunParts.h"
#include "drawing/RunSlice.h"
#include "layout/WindowLayout.h"
#include "picture/CaptionedGraphs.h"
#include "picture/ScaledLines.h"
#include "picture/SvgPicture.h"
#include "picture/TimeCourseGraphs.h"
#include "picture/TracedLines.h"
#include "texts/LanguageChoice.h"
#include "texts/Translation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#define INDUKTAR_EXPORT extern "C" __attribute__((used, visibility("default")))

// The page's clock (performance.now()), for the budget of a slice.
extern "C" double induktar_now_milliseconds();

namespace {

using induktar::SceneSettings;
using induktar::web::SettingsOfCode;

// Pixels as the page reads them, two words a pixel: px | py << 16, then the
// colour 0x00BBGGRR.
class PixelWords final : public induktar::DrawingSurface {
public:
    void SetPixel(int px, int py, induktar::Color color) override
    {
        words_.push_back(static_cast<std::uint32_t>(px) | (static_cast<std::uint32_t>(py) << 16));
        words_.push_back(color);
    }
    void Append(const std::vector<std::uint32_t>& words) { words_.insert(words_.end(), words.begin(), words.end()); }
    void Clear() { words_.clear(); }
    const std::uint32_t* Data() const { return words_.data(); }
    int Count() const { return static_cast<int>(words_.size() / 2); }

private:
    std::vector<std::uint32_t> words_;
};

// Collects what a slice of the run plots: the area's own pixels, and the same
// lines one device pixel wide at the screen's resolution. Every step is also
// kept with the steps since the area was last cleared, from which the SVG
// picture is drawn and the lines are drawn anew when the resolution changes. A
// complete picture's steps wait apart until the page shows the picture: one
// given up on its way must not become the lines of the SVG.
class PlottedPixels final : public induktar::DrawingSurface {
public:
    void SetPixel(int px, int py, induktar::Color color) override { area_.SetPixel(px, py, color); }
    void StepTraced(const induktar::TracedStep& step) override
    {
        (holding_ ? picture_ : shown_).push_back(step);
        device_->StepTraced(step);
    }
    // The steps from now on are a complete picture's, until EndPicture().
    void BeginPicture()
    {
        picture_.clear();
        holding_ = true;
    }
    void EndPicture() { holding_ = false; }
    // A line of a complete picture whose pixels were drawn elsewhere, after the lines before it.
    void AddPictureLine(const induktar::web::PictureLine& line)
    {
        area_.Append(line.area);
        devicePixels_.Append(line.device);
        picture_.insert(picture_.end(), line.steps.begin(), line.steps.end());
    }
    // The page shows the last complete picture: its lines replace every line before them.
    void KeepPicture() { std::swap(shown_, picture_); }
    // The pixels handed to the page go.
    void Clear()
    {
        area_.Clear();
        devicePixels_.Clear();
    }
    void ClearLines() { shown_.clear(); }
    // Every step since the area was cleared, drawn at `scale` device pixels a pixel.
    void Rescale(double scale)
    {
        devicePixels_.Clear();
        scale_ = scale;
        device_.emplace(scale, devicePixels_);
        Replay(*device_);
    }
    double Scale() const { return scale_; }
    int DeviceWidth() const { return device_->Width(); }
    int DeviceHeight() const { return device_->Height(); }
    const PixelWords& Area() const { return area_; }
    const PixelWords& Device() const { return devicePixels_; }
    // The lines since the area was last cleared, for the SVG picture.
    induktar::TracedLines Lines() const
    {
        induktar::TracedLines lines;
        Replay(lines);
        return lines;
    }

private:
    void Replay(induktar::DrawingSurface& surface) const
    {
        for (const induktar::TracedStep& step : shown_) {
            surface.StepTraced(step);
        }
    }

    PixelWords area_;
    PixelWords devicePixels_;
    double scale_ = 1.0;
    std::optional<induktar::ScaledLines> device_{std::in_place, scale_, devicePixels_};
    std::vector<induktar::TracedStep> shown_;   // since the area was last cleared
    std::vector<induktar::TracedStep> picture_; // the last complete picture, until the page shows it
    bool holding_ = false;
};

induktar::FieldLineTracer tracer;
PlottedPixels plotted;
std::unique_ptr<induktar::FormController> form;
// Text the page writes into the module: a language's code, a name, or
// several such parts separated by NULs.
std::string input;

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

std::vector<std::string_view> InputParts()
{
    std::vector<std::string_view> parts;
    std::string_view rest(input);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return parts;
}

const char* Text(const std::string& text)
{
    static std::string kept;
    kept = text;
    return kept.c_str();
}

} // namespace

// ---- The window's description and behaviour, for the page's main thread.

// The layout with its captions in the language written to induktar_input.
INDUKTAR_EXPORT const char* induktar_layout_json()
{
    return Text(induktar::web::LayoutJson(induktar::MainWindowTable(), input));
}

// The companion window "Zeitverlauf" likewise.
INDUKTAR_EXPORT const char* induktar_companion_layout_json()
{
    return Text(induktar::web::LayoutJson(induktar::CompanionTable(), input));
}

// What the control named in induktar_input shows, as ShapesJson writes it: a
// shape's outline and fill, the shapes a picture of the scene is drawn from.
INDUKTAR_EXPORT const char* induktar_control_shapes()
{
    const induktar::ControlLayout* control = induktar::FindControl(input);
    induktar::Shapes shapes;
    if (control != nullptr && control->kind == induktar::ControlKind::Shape) {
        shapes = induktar::ShapesOf(*control);
    } else if (control != nullptr && control->kind == induktar::ControlKind::Picture) {
        shapes = induktar::web::PictureShapes(control->picture);
    }
    return Text(induktar::web::ShapesJson(shapes));
}

// The page's texts in the language written to induktar_input, as PageTextsJson writes them.
INDUKTAR_EXPORT const char* induktar_page_texts()
{
    return Text(induktar::web::PageTextsJson(input));
}

// The language the page speaks for the reader's languages (the browser's,
// most preferred first), written to induktar_input separated by NULs: the
// desktop's rule.
INDUKTAR_EXPORT const char* induktar_choose_language()
{
    const std::vector<std::string_view> parts = InputParts();
    const std::vector<std::string> preferred(parts.begin(), parts.end());
    return Text(induktar::ChooseLanguage(preferred, induktar::SpokenLanguages()).value_or(""));
}

// The file of a picture in a language: its name and the language, written to
// induktar_input separated by a NUL.
INDUKTAR_EXPORT const char* induktar_picture_in()
{
    const std::vector<std::string_view> parts = InputParts();
    return Text(induktar::PictureIn(parts.at(0), parts.at(1)));
}

// Room for `size` bytes of text from the page; read by the next call that takes text.
INDUKTAR_EXPORT char* induktar_input(int size)
{
    input.assign(static_cast<std::size_t>(size), '\0');
    return input.data();
}

// Conventions cross as 0: the electrons' flow, 1: the conventional current;
// the language is the text last written to induktar_input.
INDUKTAR_EXPORT void induktar_form_create(int convention)
{
    form = std::make_unique<induktar::FormController>(input, static_cast<induktar::CurrentConvention>(convention));
    form->Create();
}

INDUKTAR_EXPORT void induktar_operate(int role, int value)
{
    form->Operate(static_cast<induktar::ControlRole>(role), value);
}

INDUKTAR_EXPORT void induktar_timer_due(int timer)
{
    form->TimerDue(static_cast<induktar::Timer>(timer));
}

INDUKTAR_EXPORT void induktar_run_finished(int run)
{
    form->RunFinished(run);
}

INDUKTAR_EXPORT void induktar_picture_done(int serial, int drawn)
{
    form->PictureDone(serial, drawn != 0);
}

INDUKTAR_EXPORT void induktar_companion_closed()
{
    form->CompanionClosed();
}

// The companion's graphs with the cursor and their caption as an SVG
// document, and its time course as a table, for the page to save and print.
INDUKTAR_EXPORT const char* induktar_companion_svg()
{
    return Text(induktar::SvgShapes(form->TimeCourse().CaptionedGraphs(), induktar::CaptionedGraphsWidth,
                                    induktar::CaptionedGraphsHeight));
}

// The same graphs for a picture the page paints itself: its size in units and
// its shapes, as ShapesJson writes them.
INDUKTAR_EXPORT const char* induktar_companion_picture()
{
    return Text("{\"width\":" + std::to_string(induktar::CaptionedGraphsWidth) +
                ",\"height\":" + std::to_string(induktar::CaptionedGraphsHeight) +
                ",\"shapes\":" + induktar::web::ShapesJson(form->TimeCourse().CaptionedGraphs()) + "}");
}

// The slider step the companion's cursor stands at.
INDUKTAR_EXPORT int induktar_companion_step()
{
    return form->TimeCourse().Step();
}

// The name to offer for a file of the course with the extension in induktar_input.
INDUKTAR_EXPORT const char* induktar_companion_file_name()
{
    return Text(form->TimeCourse().FileName(input));
}

INDUKTAR_EXPORT int induktar_graphs_picture_scale()
{
    return induktar::GraphsPictureScale;
}

INDUKTAR_EXPORT const char* induktar_companion_csv()
{
    return Text(form->TimeCourse().Table());
}

INDUKTAR_EXPORT void induktar_choose_convention(int convention)
{
    form->ChooseConvention(static_cast<induktar::CurrentConvention>(convention));
}

// The language written to induktar_input.
INDUKTAR_EXPORT void induktar_choose_language_of_form()
{
    form->ChooseLanguage(input);
}

INDUKTAR_EXPORT void induktar_set_steps_per_second(int stepsPerSecond)
{
    form->SetStepsPerSecond(stepsPerSecond);
}

INDUKTAR_EXPORT int induktar_steps_per_second()
{
    return form->StepsPerSecond();
}

// The commands of the events so far and the controls changed, as UpdateJson
// writes them; taken once.
INDUKTAR_EXPORT const char* induktar_take_update()
{
    const induktar::FormController::Update update = form->TakeUpdate();
    return Text(induktar::web::UpdateJson(update.commands, form->Controls(), update.controls));
}

// The names of the kinds of commands and of the values that cross as numbers.
INDUKTAR_EXPORT const char* induktar_names()
{
    return Text(induktar::web::NamesJson());
}

// RunState and LiveState as numbers, named by induktar_names(), for the page's watchers.
INDUKTAR_EXPORT int induktar_run_state()
{
    return static_cast<int>(form->Run());
}

INDUKTAR_EXPORT int induktar_live_state()
{
    return static_cast<int>(form->Live());
}

INDUKTAR_EXPORT int induktar_lines_at_rest()
{
    return form->LinesAtRest() ? 1 : 0;
}

// The settings of the page's address (induktar_input: what follows '#', NUL,
// the page's language), as LessonJson writes them.
INDUKTAR_EXPORT const char* induktar_address_lesson()
{
    const std::vector<std::string_view> parts = InputParts();
    const std::string_view language = parts.size() > 1 ? parts[1] : induktar::SourceLanguage;
    const induktar::SettingsGrammar grammar({}, {}, induktar::TranslationInto(language, induktar::SettingsContext));
    return Text(induktar::web::LessonJson(grammar.ParseAddress(parts.empty() ? "" : parts[0]), language));
}

// What the window shows now as an address's fragment; with the language only
// where the reader chose it (induktar_input "1"), so that a link opens in
// the reader's own language otherwise.
INDUKTAR_EXPORT const char* induktar_form_address()
{
    induktar::LessonSettings shown = induktar::LessonOf(*form);
    if (input != "1") {
        shown.language.clear();
    }
    return Text(induktar::SettingsGrammar().AddressOf(shown));
}

// What the drawing area's scene shows, for the SVG picture the worker writes:
// the settings as SettingsCode and the markers (0 none, 1 cross on top, 2 dot on top).
INDUKTAR_EXPORT int induktar_settings()
{
    return induktar::web::SettingsCode(form->Settings());
}

INDUKTAR_EXPORT int induktar_shown_markers()
{
    return static_cast<int>(form->Markers());
}

// 1 while the scene shows the cut of the slotted ring.
INDUKTAR_EXPORT int induktar_slot_shown()
{
    return form->TimeCourse().SlotShown() ? 1 : 0;
}

// A settings code in words, for whoever watches the page (its tests).
INDUKTAR_EXPORT const char* induktar_settings_json(int code)
{
    const SceneSettings s = SettingsOfCode(code);
    std::string out = "{\"ring\":";
    out += s.StartSet == induktar::StartPoints::Ring ? "true" : "false";
    induktar::web::Field(out, "addFields", s.AddFields);
    induktar::web::Field(out, "switchOn", s.SwitchOn);
    induktar::web::Field(out, "reversed", s.Reversed);
    induktar::web::Field(out, "largeDbDt", s.LargeDbDt);
    induktar::web::Field(out, "colorMode", static_cast<int>(s.ColorMode));
    induktar::web::Field(out, "black", s.BlackBackground);
    induktar::web::Field(out, "position", s.MagnetPosition);
    out += '}';
    return Text(out);
}

// ---- Tracing, for the page's worker.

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

// The picture being joined, and its parts' lines, by part.
induktar::RunSetup pictureSetup;
bool pictureExact = false;
std::vector<std::vector<induktar::web::PictureLine>> pictureParts;
// The words of a part traced here, or of a part another worker traced.
std::vector<std::uint32_t> partWords;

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

// The drawing area was cleared: the SVG picture starts again with no lines.
INDUKTAR_EXPORT void induktar_clear_lines()
{
    plotted.ClearLines();
}

// The framed drawing area as an SVG document, as the window saves it: the
// scene the settings and markers show and every line traced since the area
// was last cleared, its words in the language written to induktar_input.
INDUKTAR_EXPORT const char* induktar_svg(int settings, int markers, int slottedRing)
{
    induktar::SceneTexts texts;
    texts.electromagnet = induktar::Translated(induktar::TranslationContext, texts.electromagnet, input);
    const SceneSettings s = SettingsOfCode(settings);
    induktar::SceneView view;
    view.blackBackground = s.BlackBackground;
    view.magnetPosition = s.MagnetPosition;
    view.reversed = s.Reversed;
    view.markers = static_cast<induktar::MarkerPair>(markers);
    view.slottedRing = slottedRing != 0;
    const induktar::TracedLines lines = plotted.Lines();
    return Text(induktar::SvgPicture(induktar::Scene(view, texts), lines.Lines(), induktar::Frame(induktar::Black)));
}

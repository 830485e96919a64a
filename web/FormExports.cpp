// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The form's surface of the page's module, for the page's main thread: the
// windows' layouts and texts, and the window's behaviour (FormController).
#include "web/ExportedText.h"
#include "web/JsonText.h"
#include "web/LayoutJson.h"
#include "web/LessonJson.h"
#include "web/PageTextsJson.h"
#include "web/PictureShapes.h"
#include "web/PlacementJson.h"
#include "web/SettingsCode.h"
#include "web/ShapesJson.h"
#include "web/StepNumbers.h"
#include "web/UpdateJson.h"

#include "behaviour/FormController.h"
#include "behaviour/LessonSettings.h"
#include "behaviour/SettingsGrammar.h"
#include "behaviour/ShownScene.h"
#include "layout/WindowLayout.h"
#include "layout/WindowPlacement.h"
#include "picture/CaptionedGraphs.h"
#include "picture/SvgPicture.h"
#include "picture/TimeCourseGraphs.h"
#include "picture/TracedLines.h"
#include "texts/LanguageChoice.h"
#include "texts/Translation.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using induktar::SceneSettings;
using induktar::web::PartsOf;
using induktar::web::SettingsOfCode;
using induktar::web::TextIn;
using induktar::web::TextOut;

std::unique_ptr<induktar::FormController> form;
// The lines of the drawing area's SVG picture, traced anew from the steps the
// page kept for each picture asked for.
induktar::TracedLines shownLines;
// The steps the worker traced, as StepNumbers writes them, on their way in.
std::vector<double> stepRoom;

} // namespace

// The layout with its captions in the language.
INDUKTAR_EXPORT char* induktar_layout_json(const char* language, int size)
{
    return TextOut(induktar::web::LayoutJson(induktar::MainWindowTable(), TextIn(language, size)));
}

// The companion window "Zeitverlauf" likewise.
INDUKTAR_EXPORT char* induktar_companion_layout_json(const char* language, int size)
{
    return TextOut(induktar::web::LayoutJson(induktar::CompanionTable(), TextIn(language, size)));
}

// What the control of this name shows, as ShapesJson writes it: a
// shape's outline and fill, the shapes a picture of the scene is drawn from.
INDUKTAR_EXPORT char* induktar_control_shapes(const char* name, int size)
{
    const induktar::ControlLayout* control = induktar::FindControl(TextIn(name, size));
    induktar::Shapes shapes;
    if (control != nullptr && control->kind == induktar::ControlKind::Shape) {
        shapes = induktar::ShapesOf(*control);
    } else if (control != nullptr && control->kind == induktar::ControlKind::Picture) {
        shapes = induktar::web::PictureShapes(control->picture);
    }
    return TextOut(induktar::web::ShapesJson(shapes));
}

// Where the windows go in a viewport of this size, as PlacementJson writes it.
INDUKTAR_EXPORT char* induktar_place_in_viewport(int width, int height, int companionShown)
{
    return TextOut(induktar::web::PlacementJson(induktar::PlaceInViewport({width, height}, companionShown != 0)));
}

// Which way turning a device with a viewport of this size would show the
// windows larger: "upright", "sideways", or "" where it gains too little.
INDUKTAR_EXPORT char* induktar_turn_to_enlarge(int width, int height, int companionShown)
{
    return TextOut(induktar::web::TurnWord(induktar::TurnToEnlarge({width, height}, companionShown != 0)));
}

// The page's texts in the language, as PageTextsJson writes them.
INDUKTAR_EXPORT char* induktar_page_texts(const char* language, int size)
{
    return TextOut(induktar::web::PageTextsJson(TextIn(language, size)));
}

// The language the page speaks for the reader's languages (the browser's,
// most preferred first), separated by NULs: the
// desktop's rule.
INDUKTAR_EXPORT char* induktar_choose_language(const char* languages, int size)
{
    const std::vector<std::string_view> parts = PartsOf(TextIn(languages, size));
    const std::vector<std::string> preferred(parts.begin(), parts.end());
    return TextOut(induktar::ChooseLanguage(preferred, induktar::SpokenLanguages()).value_or(""));
}

// The file of a picture in a language: its name and the language, written to
// separated by a NUL.
INDUKTAR_EXPORT char* induktar_picture_in(const char* parts, int size)
{
    const std::vector<std::string_view> named = PartsOf(TextIn(parts, size));
    return TextOut(induktar::PictureIn(named.at(0), named.at(1)));
}

// Conventions cross as 0: the electrons' flow, 1: the conventional current;
// the language is the form's.
INDUKTAR_EXPORT void induktar_form_create(const char* language, int size, int convention)
{
    form = std::make_unique<induktar::FormController>(std::string(TextIn(language, size)),
                                                      static_cast<induktar::CurrentConvention>(convention));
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
INDUKTAR_EXPORT char* induktar_companion_svg()
{
    return TextOut(induktar::SvgShapes(form->TimeCourse().CaptionedGraphs(), induktar::CaptionedGraphsWidth,
                                       induktar::CaptionedGraphsHeight));
}

// The same graphs for a picture the page paints itself: its size in units and
// its shapes, as ShapesJson writes them.
INDUKTAR_EXPORT char* induktar_companion_picture()
{
    return TextOut("{\"width\":" + std::to_string(induktar::CaptionedGraphsWidth) +
                   ",\"height\":" + std::to_string(induktar::CaptionedGraphsHeight) +
                   ",\"shapes\":" + induktar::web::ShapesJson(form->TimeCourse().CaptionedGraphs()) + "}");
}

// The caption of a printed picture of the drawing area: what the companion's
// instant shows while it is open; a still picture goes without, as on the desktop.
INDUKTAR_EXPORT char* induktar_picture_caption()
{
    return TextOut(form->TimeCourse().IsOpen() ? form->TimeCourse().PictureCaption() : std::string());
}

// The slider step the companion's cursor stands at.
INDUKTAR_EXPORT int induktar_companion_step()
{
    return form->TimeCourse().Step();
}

// The name to offer for a file of the course with this extension.
INDUKTAR_EXPORT char* induktar_companion_file_name(const char* extension, int size)
{
    return TextOut(form->TimeCourse().FileName(TextIn(extension, size)));
}

INDUKTAR_EXPORT int induktar_graphs_picture_scale()
{
    return induktar::GraphsPictureScale;
}

INDUKTAR_EXPORT char* induktar_companion_csv()
{
    return TextOut(form->TimeCourse().Table());
}

INDUKTAR_EXPORT void induktar_choose_convention(int convention)
{
    form->ChooseConvention(static_cast<induktar::CurrentConvention>(convention));
}

INDUKTAR_EXPORT void induktar_choose_language_of_form(const char* language, int size)
{
    form->ChooseLanguage(std::string(TextIn(language, size)));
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
INDUKTAR_EXPORT char* induktar_take_update()
{
    const induktar::FormController::Update update = form->TakeUpdate();
    return TextOut(induktar::web::UpdateJson(update.commands, form->Controls(), update.controls));
}

// The names of the kinds of commands and of the values that cross as numbers.
INDUKTAR_EXPORT char* induktar_names()
{
    return TextOut(induktar::web::NamesJson());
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

// The settings of the page's address (what follows '#', NUL,
// the page's language), as LessonJson writes them.
INDUKTAR_EXPORT char* induktar_address_lesson(const char* parts, int size)
{
    const std::vector<std::string_view> named = PartsOf(TextIn(parts, size));
    const std::string_view language = named.size() > 1 ? named[1] : induktar::SourceLanguage;
    const induktar::SettingsGrammar grammar({}, {}, induktar::TranslationInto(language, induktar::SettingsContext));
    return TextOut(induktar::web::LessonJson(grammar.ParseAddress(named.empty() ? "" : named[0]), language));
}

// What the window shows now as an address's fragment; with the language only
// where the reader chose it (`withLanguage` 1), so that a link opens in
// the reader's own language otherwise.
INDUKTAR_EXPORT char* induktar_form_address(int withLanguage)
{
    induktar::LessonSettings shown = induktar::LessonOf(*form);
    if (withLanguage == 0) {
        shown.language.clear();
    }
    return TextOut(induktar::SettingsGrammar().AddressOf(shown));
}

// Room for `count` numbers of steps the worker traced; induktar_add_steps takes them.
INDUKTAR_EXPORT double* induktar_step_room(int count)
{
    stepRoom.resize(static_cast<std::size_t>(count));
    return stepRoom.data();
}

// Steps the area shows, after the ones before.
INDUKTAR_EXPORT void induktar_add_steps()
{
    induktar::web::TraceSteps(stepRoom, shownLines);
}

INDUKTAR_EXPORT void induktar_clear_steps()
{
    shownLines.Clear();
}

// The framed drawing area as an SVG document, as the window saves it: the
// scene the controller shows and the lines of the steps added since the last clear.
INDUKTAR_EXPORT char* induktar_svg()
{
    return TextOut(induktar::SvgPicture(induktar::ShownScene(*form), shownLines.Lines(), induktar::Frame()));
}

// The drawing area's settings as SettingsCode, for whoever watches the page (its tests).
INDUKTAR_EXPORT int induktar_settings()
{
    return induktar::web::SettingsCode(form->Settings());
}

// A settings code in words, for whoever watches the page (its tests).
INDUKTAR_EXPORT char* induktar_settings_json(int code)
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
    return TextOut(out);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"
#include "layout/ControlId.h"
#include "layout/ControlRole.h"
#include "model/CoilDrive.h"
#include "model/CourseSteps.h"
#include "picture/SceneShapes.h"
#include "texts/Translatable.h"

#include <optional>
#include <span>
#include <string_view>

namespace induktar {

// The window as the designer laid it out, for every front end that shows it:
// the Qt window builds its widgets from this table and the web page its elements.

inline constexpr std::string_view WindowName = "Form1";
inline constexpr std::string_view TranslationContext = "TForm1";
inline constexpr std::string_view WindowCaption = QT_TRANSLATE_NOOP("TForm1", "Induktar von Varnoll");

// The controls with their 8-pixel margin: what a front end has to show.
inline constexpr int ContentWidth = 1025;
inline constexpr int ContentHeight = 725;

inline constexpr Color FormColor = 0x4E4E4E;
inline constexpr Color PanelColor = 0x404040;
inline constexpr Color CoreColor = MidGrey;
inline constexpr Color CoilColor = 0xC0C0C0; // silver
inline constexpr Color BevelLight = White;
inline constexpr Color BevelShadow = 0xA0A0A0;
inline constexpr Color CaptionColor = White;
// A button's face, as the window's style paints it and the page's pictures of the window repeat it.
inline constexpr Color ButtonFace = 0xEFEFEF;

// The original face was "MS Sans Serif"; Liberation Sans is the free face with
// the closest metrics.
inline constexpr std::string_view FontFamily = "Liberation Sans";
inline constexpr int FormFontPixels = 13;
// The figures beside the graphs are read from the back of a classroom: no
// smaller than 14 pixels on a 1920 x 1080 screen, where the page shows the
// companion at a scale just under 1.
inline constexpr int FigureFontPixels = 15;
inline constexpr int PoleFontPixels = 32;

// A Graphs control shows the core's shapes of the time course.
enum class ControlKind { Picture, Shape, Label, PaintBox, Panel, Button, RadioButton, CheckBox, Slider, Graphs };

// Every caption is white and bold unless its control says otherwise.
enum class CaptionFace {
    Bold,    // the window's font
    Regular, // the same face and size, not bold
    Pole,    // the big "N" and "S" on the electromagnet
};

struct Bounds {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const Bounds&) const = default;
};

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    // Page Up and Page Down move this far.
    int pageStep = 1;
    // As a slider of a web page: a click in the trough goes there, and Page
    // Up moves towards the maximum. The designer's slider moves a page
    // towards the click, and Page Up towards the minimum.
    bool pageLike = false;
    bool operator==(const SliderRange&) const = default;
};

struct ControlLayout {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // WindowName or a panel
    Bounds bounds;           // relative to the parent, as stored
    std::string_view caption = {};
    CaptionFace face = CaptionFace::Bold;
    int fontPixels = FormFontPixels;      // the caption's size; the pole face has its own
    std::string_view picture = {};        // file name of the picture in assets/
    std::optional<Color> background = {}; // panels, labels that fill their box, shape fill
    std::optional<Color> outline = {};    // shapes: one-pixel outline
    bool hatched = false;                 // shapes: black vertical lines, transparent between them
    bool wordWrap = false;
    bool visible = true;
    bool checked = false;
    // The electromagnet's parts: bounds.left is the base of MagnetLeft, and
    // the part follows the slider.
    bool followsMagnet = false;
    // The label whose caption names a control that has none of its own (for
    // a screen reader).
    std::string_view labelledBy = {};
    // What operating the control means; the window's behaviour knows the
    // controls by this, the views by their names.
    ControlRole role = ControlRole::None;
    SliderRange range = {}; // sliders: the range and the first position
};

// The control of either window by its identifier, and its designer name.
const ControlLayout& LayoutOf(ControlId id);
std::string_view NameOf(ControlId id);

// The control of either window that plays this role; nullptr for none.
const ControlLayout* ControlFor(ControlRole role);

// In creation order: a later control of the same parent lies above an earlier
// one, and the panels lie above the pictures, shapes and labels of the window.
std::span<const ControlLayout> WindowControls();

// nullptr when no control of either window has this name.
const ControlLayout* FindControl(std::string_view name);

// Radio buttons that exclude one another. Left to their parents, the dB/dt pair
// would join the switching pair of the panel it lies in.
std::span<const std::span<const std::string_view>> RadioGroups();

// The keyboard order of every control that takes the focus.
std::span<const std::string_view> TabOrder();

// What a shape control shows, in its own coordinates: its outline, its fill
// and the coil's windings, the same for every view.
Shapes ShapesOf(const ControlLayout& control);

// The companion window "Zeitverlauf": the graphs of the experiment in time,
// the ring, the coil's current and the ring's suspension, the instant and the
// button that plays the event.
inline constexpr std::string_view CompanionName = "Form2";
inline constexpr std::string_view CompanionContext = "TForm2";
inline constexpr std::string_view CompanionCaption = QT_TRANSLATE_NOOP("TForm2", "Zeitverlauf");
inline constexpr int CompanionWidth = 896;
inline constexpr int CompanionHeight = 641;
// The title bar the page draws above the companion's content, where no window
// manager draws one: its height in the window's pixels.
inline constexpr int PageTitleBarHeight = 24;
// The frequency's slider goes in steps of 10 Hz, 10 .. 1000 Hz.
inline constexpr int FrequencyStep = 10; // Hz

std::span<const ControlLayout> CompanionControls();
std::span<const std::span<const std::string_view>> CompanionRadioGroups();
std::span<const std::string_view> CompanionTabOrder();

// A window as its table describes it, for a view that builds either.
struct WindowTable {
    std::string_view name;    // the window's, the parent of its top-level controls
    std::string_view context; // where its captions are translated
    std::string_view caption;
    int width;
    int height;
    std::span<const ControlLayout> controls;
    std::span<const std::span<const std::string_view>> radioGroups;
    std::span<const std::string_view> tabOrder;
};

WindowTable MainWindowTable();
WindowTable CompanionTable();

// The window column of a control's left edge at this slider position.
int LeftAt(const ControlLayout& control, int magnetPosition);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "layout/WindowLayout.h"

#include "model/SceneGeometry.h"

#include <algorithm>
#include <array>

namespace induktar {

namespace {

using enum ControlKind;
// Parent name of the main window's top-level entries; an entry inside a panel names that panel by
// its designer name instead, such as "Panel4".
constexpr std::string_view Window = WindowName;

// The captions are used as the designer typed them, trailing and double
// blanks included; only two typos are mended: "Magnetfeldänderung" and
// "Zwischenablage" (typed "Magentfeldänderung" and "Zwischenablager").
constexpr std::array Controls = {
    ControlLayout{.id = ControlId::Image6,
                  .name = "Image6",
                  .kind = Picture,
                  .parent = Window,
                  .bounds = {8, 8, AreaWidth, AreaHeight},
                  .picture = "scene-black.png",
                  .visible = false},
    ControlLayout{.id = ControlId::Image1,
                  .name = "Image1",
                  .kind = Picture,
                  .parent = Window,
                  .bounds = {8, 8, AreaWidth, AreaHeight},
                  .picture = "scene-white.png"},
    // The cut of the slotted ring, while the experiment in time shows that ring.
    ControlLayout{.id = ControlId::Shape4,
                  .name = "Shape4",
                  .kind = Shape,
                  .parent = Window,
                  .bounds = {static_cast<int>(RingSlotBox.left) + 8, static_cast<int>(RingSlotBox.top) + 8,
                             static_cast<int>(RingSlotBox.width), static_cast<int>(RingSlotBox.height)},
                  .background = RingSlotFill,
                  .outline = Black,
                  .visible = false},
    ControlLayout{.id = ControlId::Shape1,
                  .name = "Shape1",
                  .kind = Shape,
                  .parent = Window,
                  .bounds = {386, 276, 383, 104},
                  .background = CoreColor,
                  .outline = Black,
                  .followsMagnet = true},
    ControlLayout{.id = ControlId::Label1,
                  .name = "Label1",
                  .kind = Label,
                  .parent = Window,
                  .bounds = {416, 312, 26, 37},
                  .caption = PolesOf(false).left,
                  .face = CaptionFace::Pole,
                  .background = FormColor,
                  .followsMagnet = true},
    ControlLayout{.id = ControlId::Label2,
                  .name = "Label2",
                  .kind = Label,
                  .parent = Window,
                  .bounds = {720, 312, 23, 37},
                  .caption = PolesOf(false).right,
                  .face = CaptionFace::Pole,
                  .background = FormColor,
                  .followsMagnet = true},
    ControlLayout{.id = ControlId::Label3,
                  .name = "Label3",
                  .kind = Label,
                  .parent = Window,
                  .bounds = {416, 360, 87, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Elektromagnet"),
                  .face = CaptionFace::Regular,
                  .background = CoreColor,
                  .followsMagnet = true},
    ControlLayout{.id = ControlId::Shape3,
                  .name = "Shape3",
                  .kind = Shape,
                  .parent = Window,
                  .bounds = {520, 256, 129, 144},
                  .background = CoilColor,
                  .outline = Black,
                  .followsMagnet = true},
    ControlLayout{.id = ControlId::Shape2,
                  .name = "Shape2",
                  .kind = Shape,
                  .parent = Window,
                  .bounds = {520, 256, 129, 144},
                  .outline = Black,
                  .hatched = true,
                  .followsMagnet = true},
    // The markers lie exactly on the fill of the ring's caps.
    ControlLayout{.id = ControlId::Image2,
                  .name = "Image2",
                  .kind = Picture,
                  .parent = Window,
                  .bounds = {244, 121, 29, 14},
                  .picture = "marker-dot.png",
                  .visible = false},
    ControlLayout{.id = ControlId::Image3,
                  .name = "Image3",
                  .kind = Picture,
                  .parent = Window,
                  .bounds = {244, 522, 29, 14},
                  .picture = "marker-cross.png",
                  .visible = false},
    ControlLayout{.id = ControlId::Image4,
                  .name = "Image4",
                  .kind = Picture,
                  .parent = Window,
                  .bounds = {244, 522, 29, 14},
                  .picture = "marker-dot.png",
                  .visible = false},
    ControlLayout{.id = ControlId::Image5,
                  .name = "Image5",
                  .kind = Picture,
                  .parent = Window,
                  .bounds = {244, 121, 29, 14},
                  .picture = "marker-cross.png",
                  .visible = false},
    ControlLayout{.id = ControlId::PaintBox1,
                  .name = "PaintBox1",
                  .kind = PaintBox,
                  .parent = Window,
                  .bounds = {8, 8, AreaWidth, AreaHeight}},
    ControlLayout{.id = ControlId::Panel4,
                  .name = "Panel4",
                  .kind = Panel,
                  .parent = Window,
                  .bounds = {792, 8, 225, 121},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label4,
                  .name = "Label4",
                  .kind = Label,
                  .parent = "Panel4",
                  .bounds = {16, 8, 132, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Start der Feldlinien")},
    ControlLayout{.id = ControlId::RadioButton3,
                  .name = "RadioButton3",
                  .kind = RadioButton,
                  .parent = "Panel4",
                  .bounds = {96, 40, 121, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Elektromagnet"),
                  .checked = true,
                  .role = ControlRole::StartAtMagnet},
    ControlLayout{.id = ControlId::RadioButton8,
                  .name = "RadioButton8",
                  .kind = RadioButton,
                  .parent = "Panel4",
                  .bounds = {24, 40, 57, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Ring "),
                  .role = ControlRole::StartAtRing},
    ControlLayout{.id = ControlId::Panel6,
                  .name = "Panel6",
                  .kind = Panel,
                  .parent = "Panel4",
                  .bounds = {0, 72, 225, 49},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::CheckBox1,
                  .name = "CheckBox1",
                  .kind = CheckBox,
                  .parent = "Panel6",
                  .bounds = {24, 16, 137, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Felder addieren"),
                  .role = ControlRole::AddFields},
    ControlLayout{.id = ControlId::Panel5,
                  .name = "Panel5",
                  .kind = Panel,
                  .parent = Window,
                  .bounds = {8, 652, 1009, 65},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label8,
                  .name = "Label8",
                  .kind = Label,
                  .parent = "Panel5",
                  .bounds = {136, 24, 207, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Elektromagneten verschieben")},
    ControlLayout{.id = ControlId::Button2,
                  .name = "Button2",
                  .kind = Button,
                  .parent = "Panel5",
                  .bounds = {904, 16, 73, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Ende"),
                  .role = ControlRole::End},
    ControlLayout{.id = ControlId::Button6,
                  .name = "Button6",
                  .kind = Button,
                  .parent = "Panel5",
                  .bounds = {816, 16, 73, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Info"),
                  .role = ControlRole::Info},
    ControlLayout{.id = ControlId::ScrollBar1,
                  .name = "ScrollBar1",
                  .kind = Slider,
                  .parent = "Panel5",
                  .bounds = {368, 24, 321, 17},
                  .labelledBy = "Label8",
                  .role = ControlRole::MagnetPosition,
                  .range = {MinMagnetPosition, MaxMagnetPosition, DefaultMagnetPosition}},
    // In the bottom bar's free space at its left, so that no control moves.
    ControlLayout{.id = ControlId::Button8,
                  .name = "Button8",
                  .kind = Button,
                  .parent = "Panel5",
                  .bounds = {16, 16, 105, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Zeitverlauf …"),
                  .role = ControlRole::TimeCourse},
    // Beside the drawing area, in the bar's free space right of the slider:
    // how strong the picture of an instant draws the ring's field, written
    // by the behaviour while "Zeitverlauf" is open.
    ControlLayout{.id = ControlId::Label19,
                  .name = "Label19",
                  .kind = Label,
                  .parent = "Panel5",
                  .bounds = {700, 8, 108, 49},
                  .face = CaptionFace::Regular,
                  .wordWrap = true,
                  .visible = false},
    // The empty panel shows while the switching panel above it is hidden.
    ControlLayout{.id = ControlId::Panel8,
                  .name = "Panel8",
                  .kind = Panel,
                  .parent = Window,
                  .bounds = {792, 132, 225, 201},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Panel7,
                  .name = "Panel7",
                  .kind = Panel,
                  .parent = Window,
                  .bounds = {792, 132, 225, 201},
                  .background = PanelColor,
                  .visible = false},
    ControlLayout{.id = ControlId::Label7,
                  .name = "Label7",
                  .kind = Label,
                  .parent = "Panel7",
                  .bounds = {56, 8, 101, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Elektromagnet")},
    ControlLayout{.id = ControlId::RadioButton1,
                  .name = "RadioButton1",
                  .kind = RadioButton,
                  .parent = "Panel7",
                  .bounds = {24, 32, 113, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "einschalten"),
                  .checked = true,
                  .role = ControlRole::SwitchOn},
    ControlLayout{.id = ControlId::RadioButton2,
                  .name = "RadioButton2",
                  .kind = RadioButton,
                  .parent = "Panel7",
                  .bounds = {24, 56, 113, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "ausschalten"),
                  .role = ControlRole::SwitchOff},
    ControlLayout{.id = ControlId::CheckBox2,
                  .name = "CheckBox2",
                  .kind = CheckBox,
                  .parent = "Panel7",
                  .bounds = {24, 80, 161, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", " umpolen"),
                  .role = ControlRole::Reverse},
    ControlLayout{.id = ControlId::Panel3,
                  .name = "Panel3",
                  .kind = Panel,
                  .parent = "Panel7",
                  .bounds = {0, 112, 225, 89},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label6,
                  .name = "Label6",
                  .kind = Label,
                  .parent = "Panel3",
                  .bounds = {24, 16, 165, 32},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Magnetfeldänderung dB/dt  beim Ein- und Ausschalten "),
                  .face = CaptionFace::Regular,
                  .wordWrap = true},
    ControlLayout{.id = ControlId::RadioButton6,
                  .name = "RadioButton6",
                  .kind = RadioButton,
                  .parent = "Panel3",
                  .bounds = {32, 56, 57, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "groß"),
                  .face = CaptionFace::Regular,
                  .checked = true,
                  .role = ControlRole::LargeDbDt},
    ControlLayout{.id = ControlId::RadioButton7,
                  .name = "RadioButton7",
                  .kind = RadioButton,
                  .parent = "Panel3",
                  .bounds = {96, 56, 65, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "klein"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::SmallDbDt},
    ControlLayout{.id = ControlId::Panel2,
                  .name = "Panel2",
                  .kind = Panel,
                  .parent = Window,
                  .bounds = {792, 336, 225, 313},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label5,
                  .name = "Label5",
                  .kind = Label,
                  .parent = "Panel2",
                  .bounds = {56, 8, 95, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Feldlinienbild")},
    ControlLayout{.id = ControlId::Button1,
                  .name = "Button1",
                  .kind = Button,
                  .parent = "Panel2",
                  .bounds = {40, 160, 145, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Zeichnen"),
                  .role = ControlRole::Draw},
    ControlLayout{.id = ControlId::Button3,
                  .name = "Button3",
                  .kind = Button,
                  .parent = "Panel2",
                  .bounds = {40, 232, 145, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Löschen"),
                  .role = ControlRole::Clear},
    ControlLayout{.id = ControlId::Button4,
                  .name = "Button4",
                  .kind = Button,
                  .parent = "Panel2",
                  .bounds = {40, 196, 145, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Abbrechen"),
                  .role = ControlRole::Cancel},
    ControlLayout{.id = ControlId::RadioButton4,
                  .name = "RadioButton4",
                  .kind = RadioButton,
                  .parent = "Panel2",
                  .bounds = {40, 40, 113, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "einfarbig"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::SingleColour},
    ControlLayout{.id = ControlId::RadioButton5,
                  .name = "RadioButton5",
                  .kind = RadioButton,
                  .parent = "Panel2",
                  .bounds = {40, 64, 113, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Graustufen"),
                  .face = CaptionFace::Regular,
                  .checked = true,
                  .role = ControlRole::GreyLevels},
    ControlLayout{.id = ControlId::RadioButton9,
                  .name = "RadioButton9",
                  .kind = RadioButton,
                  .parent = "Panel2",
                  .bounds = {40, 88, 113, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "zweifarbig"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::TwoColours},
    ControlLayout{.id = ControlId::CheckBox3,
                  .name = "CheckBox3",
                  .kind = CheckBox,
                  .parent = "Panel2",
                  .bounds = {40, 120, 169, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "schwarzer Hintergrund"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::BlackBackground},
    ControlLayout{.id = ControlId::CheckBox4,
                  .name = "CheckBox4",
                  .kind = CheckBox,
                  .parent = "Panel2",
                  .bounds = {40, 140, 169, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Linien mitführen"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::FollowLines},
    ControlLayout{.id = ControlId::Button7,
                  .name = "Button7",
                  .kind = Button,
                  .parent = "Panel2",
                  .bounds = {40, 268, 145, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "Zwischenablage"),
                  .role = ControlRole::Copy},
    // The info page, above everything else.
    ControlLayout{.id = ControlId::Panel9,
                  .name = "Panel9",
                  .kind = Panel,
                  .parent = Window,
                  .bounds = {8, 8, 780, 709},
                  .background = PanelColor,
                  .visible = false},
    ControlLayout{.id = ControlId::Image7,
                  .name = "Image7",
                  .kind = Picture,
                  .parent = "Panel9",
                  .bounds = {40, 32, 699, 550},
                  .picture = "info.jpg"},
    ControlLayout{.id = ControlId::Button5,
                  .name = "Button5",
                  .kind = Button,
                  .parent = "Panel9",
                  .bounds = {312, 624, 161, 41},
                  .caption = QT_TRANSLATE_NOOP("TForm1", "zum Programm"),
                  .role = ControlRole::BackToProgram},
};

// Radio buttons that exclude one another, listed by designer name. Start set: magnet
// (RadioButton3, checked in the table) against ring (RadioButton8), both in Panel4.
constexpr std::array<std::string_view, 2> StartSetGroup{"RadioButton3", "RadioButton8"};
// Electromagnet switched on (checked in the table) or off, both in Panel7.
constexpr std::array<std::string_view, 2> SwitchingGroup{"RadioButton1", "RadioButton2"};
// dB/dt large (checked in the table) or small, both in Panel3 inside Panel7.
constexpr std::array<std::string_view, 2> DbDtGroup{"RadioButton6", "RadioButton7"};
// Colouring: single colour, grey levels (checked in the table) or two colours. The
// black-background check box beside them is not part of the group.
constexpr std::array<std::string_view, 3> ColouringGroup{"RadioButton4", "RadioButton5", "RadioButton9"};
// Spans of dynamic extent over arrays of two and three names. The arrays are constexpr at
// namespace scope, so the spans RadioGroups hands out stay valid for the whole program.
constexpr std::array<std::span<const std::string_view>, 4> Groups{StartSetGroup, SwitchingGroup, DbDtGroup,
                                                                  ColouringGroup};

// Panels in the order Panel2, Panel4, Panel5, Panel7, Panel8, Panel9; within
// Panel7 the dB/dt panel comes before " umpolen".
constexpr std::array<std::string_view, 22> KeyboardOrder{
    "Button1",      "Button3",      "Button4",    "RadioButton4", "RadioButton5", "RadioButton9",
    "CheckBox3",    "CheckBox4",    "Button7",    "RadioButton3", "RadioButton8", "CheckBox1",
    "Button2",      "Button6",      "ScrollBar1", "Button8",      "RadioButton1", "RadioButton2",
    "RadioButton6", "RadioButton7", "CheckBox2",  "Button5",
};

// Parent name of the companion's top-level entries, the counterpart of Window.
constexpr std::string_view Companion = CompanionName;

// The companion window: the graphs on the left, the ring's choice and its
// figures on the right, the instant and the play button below.
constexpr std::array CompanionRows = {
    ControlLayout{.id = ControlId::PaintBox2,
                  .name = "PaintBox2",
                  .kind = Graphs,
                  .parent = Companion,
                  .bounds = {8, 8, 640, 560}},
    ControlLayout{.id = ControlId::Panel10,
                  .name = "Panel10",
                  .kind = Panel,
                  .parent = Companion,
                  .bounds = {656, 8, 232, 560},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label9,
                  .name = "Label9",
                  .kind = Label,
                  .parent = "Panel10",
                  .bounds = {16, 4, 200, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Ring")},
    ControlLayout{.id = ControlId::RadioButton10,
                  .name = "RadioButton10",
                  .kind = RadioButton,
                  .parent = "Panel10",
                  .bounds = {24, 24, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Aluminium"),
                  .face = CaptionFace::Regular,
                  .checked = true,
                  .role = ControlRole::RingAluminium},
    ControlLayout{.id = ControlId::RadioButton11,
                  .name = "RadioButton11",
                  .kind = RadioButton,
                  .parent = "Panel10",
                  .bounds = {24, 43, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Kupfer"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RingCopper},
    ControlLayout{.id = ControlId::RadioButton12,
                  .name = "RadioButton12",
                  .kind = RadioButton,
                  .parent = "Panel10",
                  .bounds = {24, 62, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Aluminium in flüssigem N₂"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RingColdAluminium},
    ControlLayout{.id = ControlId::RadioButton13,
                  .name = "RadioButton13",
                  .kind = RadioButton,
                  .parent = "Panel10",
                  .bounds = {24, 81, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "supraleitend"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RingSuperconducting},
    ControlLayout{.id = ControlId::RadioButton14,
                  .name = "RadioButton14",
                  .kind = RadioButton,
                  .parent = "Panel10",
                  .bounds = {24, 100, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "geschlitzt"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RingSlotted},
    // The figures of the chosen ring, written by the behaviour: what it
    // does, the ring as a circuit, and the energies with any note beneath.
    ControlLayout{.id = ControlId::Label10,
                  .name = "Label10",
                  .kind = Label,
                  .parent = "Panel10",
                  .bounds = {12, 124, 216, 76},
                  .fontPixels = FigureFontPixels,
                  .wordWrap = true},
    ControlLayout{.id = ControlId::Label11,
                  .name = "Label11",
                  .kind = Label,
                  .parent = "Panel10",
                  .bounds = {12, 202, 216, 72},
                  .face = CaptionFace::Regular,
                  .fontPixels = FigureFontPixels,
                  .wordWrap = true},
    ControlLayout{.id = ControlId::Label12,
                  .name = "Label12",
                  .kind = Label,
                  .parent = "Panel10",
                  .bounds = {12, 276, 216, 146},
                  .face = CaptionFace::Regular,
                  .fontPixels = FigureFontPixels,
                  .wordWrap = true},
    // How the coil is fed and how the ring hangs, each pair in a panel of its
    // own; the short suspension pair side by side, to leave the figures room.
    ControlLayout{.id = ControlId::Panel12,
                  .name = "Panel12",
                  .kind = Panel,
                  .parent = "Panel10",
                  .bounds = {0, 424, 232, 78},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label14,
                  .name = "Label14",
                  .kind = Label,
                  .parent = "Panel12",
                  .bounds = {16, 2, 200, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Spulenstrom")},
    ControlLayout{.id = ControlId::RadioButton15,
                  .name = "RadioButton15",
                  .kind = RadioButton,
                  .parent = "Panel12",
                  .bounds = {24, 20, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Gleichstrom"),
                  .face = CaptionFace::Regular,
                  .checked = true,
                  .role = ControlRole::DriveDirect},
    ControlLayout{.id = ControlId::RadioButton16,
                  .name = "RadioButton16",
                  .kind = RadioButton,
                  .parent = "Panel12",
                  .bounds = {24, 38, 200, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Wechselstrom"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::DriveAlternating},
    ControlLayout{.id = ControlId::Label15,
                  .name = "Label15",
                  .kind = Label,
                  .parent = "Panel12",
                  .bounds = {40, 58, 64, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Frequenz"),
                  .face = CaptionFace::Regular},
    ControlLayout{.id = ControlId::ScrollBar3,
                  .name = "ScrollBar3",
                  .kind = Slider,
                  .parent = "Panel12",
                  .bounds = {104, 58, 72, 17},
                  .labelledBy = "Label15",
                  .role = ControlRole::DriveFrequency,
                  .range = {MinDriveFrequency / FrequencyStep, MaxDriveFrequency / FrequencyStep,
                            DefaultDriveFrequency / FrequencyStep}},
    // The frequency chosen, written by the behaviour.
    ControlLayout{.id = ControlId::Label16,
                  .name = "Label16",
                  .kind = Label,
                  .parent = "Panel12",
                  .bounds = {180, 58, 48, 16},
                  .face = CaptionFace::Regular},
    ControlLayout{.id = ControlId::Panel13,
                  .name = "Panel13",
                  .kind = Panel,
                  .parent = "Panel10",
                  .bounds = {0, 502, 232, 38},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Label17,
                  .name = "Label17",
                  .kind = Label,
                  .parent = "Panel13",
                  .bounds = {16, 2, 200, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Aufhängung")},
    ControlLayout{.id = ControlId::RadioButton17,
                  .name = "RadioButton17",
                  .kind = RadioButton,
                  .parent = "Panel13",
                  .bounds = {24, 20, 100, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "festgehalten"),
                  .face = CaptionFace::Regular,
                  .checked = true,
                  .role = ControlRole::RingHeld},
    ControlLayout{.id = ControlId::RadioButton18,
                  .name = "RadioButton18",
                  .kind = RadioButton,
                  .parent = "Panel13",
                  .bounds = {128, 20, 100, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "hängt frei"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RingHangsFree},
    // How strong the drawing area draws the ring's field: unchecked as in
    // the still pictures, checked to scale.
    ControlLayout{.id = ControlId::CheckBox5,
                  .name = "CheckBox5",
                  .kind = CheckBox,
                  .parent = "Panel10",
                  .bounds = {16, 541, 208, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Ringfeld maßstäblich"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RingFieldToScale},
    ControlLayout{.id = ControlId::Panel11,
                  .name = "Panel11",
                  .kind = Panel,
                  .parent = Companion,
                  .bounds = {8, 576, 880, 57},
                  .background = PanelColor},
    ControlLayout{.id = ControlId::Button9,
                  .name = "Button9",
                  .kind = Button,
                  .parent = "Panel11",
                  .bounds = {16, 16, 105, 25},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Abspielen"),
                  .role = ControlRole::Play},
    ControlLayout{.id = ControlId::Label13,
                  .name = "Label13",
                  .kind = Label,
                  .parent = "Panel11",
                  .bounds = {136, 20, 72, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Zeitpunkt")},
    ControlLayout{.id = ControlId::ScrollBar2,
                  .name = "ScrollBar2",
                  .kind = Slider,
                  .parent = "Panel11",
                  .bounds = {216, 20, 440, 17},
                  .labelledBy = "Label13",
                  .role = ControlRole::TimeSlider,
                  // The arrow keys one step, Page Up and Page Down a tenth of the course.
                  .range = {0, TimeSteps, 0, TimeSteps / 10, true}},
    // Which part of the event the graphs and the slider cover.
    ControlLayout{.id = ControlId::Label18,
                  .name = "Label18",
                  .kind = Label,
                  .parent = "Panel11",
                  .bounds = {672, 20, 80, 16},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Zeitachse")},
    ControlLayout{.id = ControlId::RadioButton19,
                  .name = "RadioButton19",
                  .kind = RadioButton,
                  .parent = "Panel11",
                  .bounds = {752, 8, 124, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "Anfang"),
                  .face = CaptionFace::Regular,
                  .checked = true,
                  .role = ControlRole::RangeBeginning},
    ControlLayout{.id = ControlId::RadioButton20,
                  .name = "RadioButton20",
                  .kind = RadioButton,
                  .parent = "Panel11",
                  .bounds = {752, 32, 124, 17},
                  .caption = QT_TRANSLATE_NOOP("TForm2", "ganzer Verlauf"),
                  .face = CaptionFace::Regular,
                  .role = ControlRole::RangeWhole},
};

// The ring's kind: five choices, with Aluminium checked in the table.
constexpr std::array<std::string_view, 5> RingGroup{"RadioButton10", "RadioButton11", "RadioButton12", "RadioButton13",
                                                    "RadioButton14"};
// Direct against alternating coil current, in Panel12; the frequency slider in the same panel is
// not part of the group.
constexpr std::array<std::string_view, 2> DriveGroup{"RadioButton15", "RadioButton16"};
// Ring held (checked in the table) or hanging free, in Panel13.
constexpr std::array<std::string_view, 2> SuspensionGroup{"RadioButton17", "RadioButton18"};
// Graphs and slider covering the beginning (checked in the table) or the whole course.
constexpr std::array<std::string_view, 2> RangeGroup{"RadioButton19", "RadioButton20"};
// Same shape as Groups: one span per group, returned by CompanionRadioGroups.
constexpr std::array<std::span<const std::string_view>, 4> CompanionGroups{RingGroup, DriveGroup, SuspensionGroup,
                                                                           RangeGroup};

// The companion's keyboard order. Its fifteen names are exactly the companion entries that set a
// role: the right panel from top to bottom, then the bottom bar from left to right. Labels, panels
// and the graphs are left out.
constexpr std::array<std::string_view, 15> CompanionKeyboardOrder{
    "RadioButton10", "RadioButton11", "RadioButton12", "RadioButton13", "RadioButton14",
    "RadioButton15", "RadioButton16", "ScrollBar3",    "RadioButton17", "RadioButton18",
    "CheckBox5",     "Button9",       "ScrollBar2",    "RadioButton19", "RadioButton20",
};

// The identifiers follow the tables, the main window's and then the
// companion's, one for each control: a control added to a table without its
// identifier, or in another place, stops the build.
constexpr bool IdentifiersFollowTheTables()
{
    // index runs on across both tables, so the companion's first entry, PaintBox2, must carry
    // identifier 51, the main table's length.
    std::size_t index = 0;
    for (const auto& table :
         {std::span<const ControlLayout>(Controls), std::span<const ControlLayout>(CompanionRows)}) {
        for (const ControlLayout& control : table) {
            // Any entry whose identifier differs from its place fails the check, whether it is out
            // of order, duplicated or taken from the wrong window.
            if (IndexOf(control.id) != index++) {
                return false;
            }
        }
    }
    // Every entry matching its place is not enough: the count must also reach ControlCount (81),
    // so an identifier listed after the last entry also fails.
    return index == ControlCount;
}
// Checked at compile time, which lets LayoutOf index the tables by identifier instead of searching
// them.
static_assert(IdentifiersFollowTheTables(), "ControlId lists the controls of both tables in their order");

// Returns the first entry the predicate accepts, or null when none does. The pointer points into a
// constexpr table, so it stays valid for the whole program.
const ControlLayout* FindIn(std::span<const ControlLayout> controls, auto matches)
{
    const auto found = std::find_if(controls.begin(), controls.end(), matches);
    return found != controls.end() ? &*found : nullptr;
}

} // namespace

// Only the main window's table; the companion's comes from CompanionControls.
std::span<const ControlLayout> WindowControls()
{
    return Controls;
}

const ControlLayout& LayoutOf(ControlId id)
{
    const std::size_t index = IndexOf(id);
    // Identifiers below Controls.size() (51) index the main table; the rest index the companion's
    // after subtracting 51. RadioButton20, identifier 80, is CompanionRows[29], the last entry.
    return index < Controls.size() ? Controls[index] : CompanionRows[index - Controls.size()];
}

std::string_view NameOf(ControlId id)
{
    // The designer name is read from the table rather than kept beside the enum, so the two can
    // never disagree.
    return LayoutOf(id).name;
}

const ControlLayout* FindControl(std::string_view name)
{
    // Designer names are compared exactly, blanks and case included.
    const auto named = [name](const ControlLayout& c) { return c.name == name; };
    const ControlLayout* found = FindIn(Controls, named);
    // The main window is searched first, then the companion; since no name appears in both tables,
    // the order changes only how soon a name is found. An unknown name gives null.
    return found != nullptr ? found : FindIn(CompanionRows, named);
}

const ControlLayout* ControlFor(ControlRole role)
{
    // None is answered with null before any search, so it never matches an entry that sets no
    // role.
    if (role == ControlRole::None) {
        return nullptr;
    }
    // Each role other than None is set on exactly one entry across the two tables, so the first
    // match is the only one.
    const auto playing = [role](const ControlLayout& c) { return c.role == role; };
    const ControlLayout* found = FindIn(Controls, playing);
    return found != nullptr ? found : FindIn(CompanionRows, playing);
}

std::span<const ControlLayout> CompanionControls()
{
    // The companion's table, the same one LayoutOf indexes after the main one.
    return CompanionRows;
}

std::span<const std::span<const std::string_view>> CompanionRadioGroups()
{
    return CompanionGroups;
}

std::span<const std::string_view> CompanionTabOrder()
{
    return CompanionKeyboardOrder;
}

WindowTable MainWindowTable()
{
    // The main window as one value: its name, translation context, caption and content size, with
    // its control table, radio groups and keyboard order.
    return {WindowName,    TranslationContext, WindowCaption, ContentWidth,
            ContentHeight, WindowControls(),   RadioGroups(), TabOrder()};
}

WindowTable CompanionTable()
{
    // The same bundle for the companion, from its own table, groups and keyboard order.
    return {CompanionName,   CompanionContext,    CompanionCaption,       CompanionWidth,
            CompanionHeight, CompanionControls(), CompanionRadioGroups(), CompanionTabOrder()};
}

std::span<const std::span<const std::string_view>> RadioGroups()
{
    // The main window's four groups, in the order start set, switching, dB/dt, colouring.
    return Groups;
}

std::span<const std::string_view> TabOrder()
{
    // The main window's keyboard order: 22 names, one for each main-window entry that sets a role.
    return KeyboardOrder;
}

Shapes ShapesOf(const ControlLayout& control)
{
    // The shape is built in the control's own coordinates: the box starts at 0, 0 with the
    // control's width and height, so the shape does not depend on where the control sits.
    const Box box{0, 0, static_cast<double>(control.bounds.width), static_cast<double>(control.bounds.height)};
    // An entry that sets no outline is outlined in black; its background and hatching are passed
    // as the table sets them.
    return OutlinedShape(box, control.background, control.outline.value_or(Black), control.hatched);
}

int LeftAt(const ControlLayout& control, int magnetPosition)
{
    // Entries marked followsMagnet (Shape1, Shape2, Shape3 and Label1 to Label3) are moved by
    // MagnetLeft from their design left to the slider's position; every other entry keeps its
    // design left.
    return control.followsMagnet ? MagnetLeft(control.bounds.left, magnetPosition) : control.bounds.left;
}

} // namespace induktar

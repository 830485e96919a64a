// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/InstantStep.h"
#include "layout/ControlId.h"
#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"
#include "picture/SceneShapes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace induktar {

// The timers the window's behaviour asks its view to run. When one is due,
// the view says so; the behaviour itself never reads a clock.
enum class Timer {
    Settle, // the selections have rested long enough for the run's own pixels
    Play,   // the next frame of the event played in slow motion
};
// "settle", "play", as the commands' texts name them.
std::string_view TimerName(Timer timer);

// What the window's behaviour asks its view to do besides showing the
// controls' states: the work that goes on after the event, and what a view
// does outside its controls (files, clipboard, windows). The views carry these
// out in order, and every view handles every kind.
namespace command {

// The drawing area's lines go. Pixels of a run still on its way must not land
// in the cleared area.
struct ClearArea {};
// A growing run at the given pace (steps a second, 0: as fast as can be):
// the still picture of the settings, or with an instant the experiment then.
struct StartRun {
    int run;
    SceneSettings settings;
    std::optional<InstantStep> instant;
    int stepsPerSecond;
};
// The run's cancel rule: every remaining line takes one more step. The view
// says when the run has finished.
struct CancelRun {
    int run;
};
// The same, and the area is about to be cleared or replaced: pixels of the
// run that arrive from now on must not land. The view still says when the
// run has finished.
struct AbandonRun {
    int run;
};
// The complete picture of these settings, drawn away from the view's own
// thread: the run's own pixels when exact, the faster preview otherwise.
// The view says when it is done.
struct DrawPicture {
    int serial;
    SceneSettings settings;
    std::optional<InstantStep> instant;
    bool exact;
};
// The picture being drawn is no longer wanted; a view that can stop drawing
// it may, and says it is done all the same.
struct GiveUpPicture {
    int serial;
};
// The picture that has arrived replaces the drawing area's lines.
struct ShowPicture {
    int serial;
};
struct StartTimer {
    Timer timer;
    int milliseconds;
};
struct StopTimer {
    Timer timer;
};
// The drawing area as shown, with whatever lies over it, into PictureBuffer.
struct TakeSnapshot {};
// The black one-pixel frame round the drawing area's lines.
struct DrawFrame {};
// PictureBuffer to the clipboard.
struct CopyToClipboard {};
struct CloseWindow {};
// The companion window "Zeitverlauf" shows, in front of the main window.
struct ShowCompanion {};
// The companion window goes with the main one.
struct CloseCompanion {};
// What a control of shapes shows: layer 0 lies beneath layer 1, and each
// replaces what its layer showed.
struct ShowShapes {
    ControlId control;
    int layer;
    Shapes shapes;
};
// The convention the markers show has changed: the view marks the choice and keeps it.
struct ConventionChosen {
    CurrentConvention convention;
};

} // namespace command

using Command =
    std::variant<command::ClearArea, command::StartRun, command::CancelRun, command::AbandonRun, command::DrawPicture,
                 command::GiveUpPicture, command::ShowPicture, command::StartTimer, command::StopTimer,
                 command::TakeSnapshot, command::DrawFrame, command::CopyToClipboard, command::CloseWindow,
                 command::ShowCompanion, command::CloseCompanion, command::ShowShapes, command::ConventionChosen>;

// One line of text for a command ("start run 1"), for the tables of the
// behaviour's tests.
std::string ToText(const Command& command);

// Every kind of command by the name the page knows it by ("startRun"), in the
// order of Command's alternatives.
std::span<const std::string_view> CommandKinds();
// The name of this command's kind.
std::string_view KindOf(const Command& command);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowLayout.h"

namespace induktar {

// Where the main window and its companion "Zeitverlauf" go on a screen, so
// that both show whole and neither covers the other: side by side or one
// above the other, whichever shows them larger, both contents at one scale.
// The desktop window places its two windows by this rule.

struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent&) const = default;
};

struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Area&) const = default;
};

// The margin the designer left round each window's controls.
inline constexpr int WindowMargin = 8;
// What must show of each window: its controls with the margin before them.
// The margin after them may go, so that at 1920 pixels both fit side by side
// at full size, the companion's own margin between them.
inline constexpr Extent MainContent{ContentWidth - WindowMargin, ContentHeight - WindowMargin};
inline constexpr Extent CompanionContent{CompanionWidth - WindowMargin, CompanionHeight - WindowMargin};

// What the window manager puts round a window's content: title bar and borders.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

// Each window's content area on the screen, without its frame, and the scale
// of both contents: 1 where they fit as the designer laid them out.
struct WindowPlacement {
    Area main;
    Area companion;
    double scale = 1;
};

// The largest scale at which `content` fits into `area` with its proportions
// kept: min(area.width / content.width, area.height / content.height).
double ScaleToFit(Extent area, Extent content);

// The scale of a window's content, as designed with its margins, in a window
// of this size: below 1 only where even the controls with the margin before
// them do not fit, 1 up to the designed size, and beyond it larger, up to
// `largest`.
double ContentScale(Extent window, Extent designed, double largest);

// The two windows, each in a frame of these margins, within the screen's
// available area, from its top left corner; scaled down together where they
// do not fit at full size, never enlarged. A tie goes to side by side.
WindowPlacement PlaceTogether(Area available, FrameMargins frame, Extent main, Extent companion);

// The page draws its windows into the browser's viewport itself: no window
// manager frames them, each shows whole with its margins, the companion with
// the title bar the page draws, and this many of the windows' pixels between
// them.
inline constexpr int PageWindowGap = 8;
inline constexpr Extent PageMainWindow{ContentWidth, ContentHeight};
inline constexpr Extent PageCompanionWindow{CompanionWidth, CompanionHeight + PageTitleBarHeight};

// The page's windows in a viewport of this size, by the rule of PlaceTogether,
// but scaled up as well as down (the page has the whole viewport to itself)
// and centred in it; the main window alone where the companion is closed.
WindowPlacement PlaceInViewport(Extent viewport, bool companionShown);

// Which way turning a device would show the page's windows larger.
enum class Turn { None, Upright, Sideways };

// Turning must enlarge the windows by at least this much for the page to suggest it.
inline constexpr double WorthTurning = 1.25;

// Upright or sideways where the turned viewport shows the windows at least
// WorthTurning times as large as this one: scale(turned) / scale(now) >= 1.25.
Turn TurnToEnlarge(Extent viewport, bool companionShown);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "layout/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace induktar {
namespace {

// Floored, so that two scaled windows never add up to more than the room they were scaled for.
int Scaled(int length, double scale)
{
    return static_cast<int>(std::floor(length * scale));
}

Extent ScaledExtent(Extent content, double scale)
{
    return {Scaled(content.width, scale), Scaled(content.height, scale)};
}

// The room for both contents once the frames are taken off, `across` windows
// in a row and `down` in a column.
Extent RoomFor(Area available, FrameMargins frame, int across, int down)
{
    return {available.width - across * (frame.left + frame.right),
            available.height - down * (frame.top + frame.bottom)};
}

// Where a length starts, to the nearest pixel, that is centred in the room.
int Centred(int room, double length)
{
    return static_cast<int>(std::lround((room - length) / 2));
}

// How the two windows go together: side by side or one above the other, and at what scale.
struct Arrangement {
    bool beside = true;
    double scale = 1;
    Extent whole; // both contents and the gap, unscaled
};

// Whichever arrangement shows both contents, `gap` apart, larger in its room,
// at most `largest` times their size; a tie goes to side by side.
Arrangement Arrange(Extent besideRoom, Extent belowRoom, Extent main, Extent companion, int gap, double largest)
{
    const Extent beside{main.width + gap + companion.width, std::max(main.height, companion.height)};
    const Extent below{std::max(main.width, companion.width), main.height + gap + companion.height};
    const double besideScale = std::clamp(ScaleToFit(besideRoom, beside), 0.0, largest);
    const double belowScale = std::clamp(ScaleToFit(belowRoom, below), 0.0, largest);
    return besideScale >= belowScale ? Arrangement{true, besideScale, beside} : Arrangement{false, belowScale, below};
}

// The companion's content area next to the main window's, beyond the main
// window's content, the gap and the frames between them.
Area CompanionNextTo(Area mainArea, Extent main, Extent companionSize, FrameMargins frame, int gap,
                     Arrangement arranged)
{
    Area companionArea{mainArea.left, mainArea.top, companionSize.width, companionSize.height};
    if (arranged.beside) {
        companionArea.left += Scaled(main.width + gap, arranged.scale) + frame.right + frame.left;
    } else {
        companionArea.top += Scaled(main.height + gap, arranged.scale) + frame.bottom + frame.top;
    }
    return companionArea;
}

} // namespace

double ScaleToFit(Extent area, Extent content)
{
    return std::min(static_cast<double>(area.width) / content.width, static_cast<double>(area.height) / content.height);
}

double ContentScale(Extent window, Extent designed, double largest)
{
    const double shrunk = ScaleToFit(window, {designed.width - WindowMargin, designed.height - WindowMargin});
    if (shrunk < 1) {
        return shrunk;
    }
    return std::clamp(ScaleToFit(window, designed), 1.0, std::max(1.0, largest));
}

WindowPlacement PlaceTogether(Area available, FrameMargins frame, Extent main, Extent companion)
{
    const Arrangement arranged =
        Arrange(RoomFor(available, frame, 2, 1), RoomFor(available, frame, 1, 2), main, companion, 0, 1);
    const Extent mainSize = ScaledExtent(main, arranged.scale);
    const Area mainArea{available.left + frame.left, available.top + frame.top, mainSize.width, mainSize.height};
    const Area companionArea =
        CompanionNextTo(mainArea, main, ScaledExtent(companion, arranged.scale), frame, 0, arranged);
    return {mainArea, companionArea, arranged.scale};
}

WindowPlacement PlaceInViewport(Extent viewport, bool companionShown)
{
    if (!companionShown) {
        const double scale = ScaleToFit(viewport, PageMainWindow);
        const Extent size = ScaledExtent(PageMainWindow, scale);
        return {{Centred(viewport.width, PageMainWindow.width * scale),
                 Centred(viewport.height, PageMainWindow.height * scale), size.width, size.height},
                {},
                scale};
    }
    const Arrangement arranged = Arrange(viewport, viewport, PageMainWindow, PageCompanionWindow, PageWindowGap,
                                         std::numeric_limits<double>::infinity());
    const Extent mainSize = ScaledExtent(PageMainWindow, arranged.scale);
    const Extent companionSize = ScaledExtent(PageCompanionWindow, arranged.scale);
    const Area mainArea{Centred(viewport.width, arranged.whole.width * arranged.scale),
                        Centred(viewport.height, arranged.whole.height * arranged.scale), mainSize.width,
                        mainSize.height};
    return {mainArea, CompanionNextTo(mainArea, PageMainWindow, companionSize, {}, PageWindowGap, arranged),
            arranged.scale};
}

Turn TurnToEnlarge(Extent viewport, bool companionShown)
{
    const double now = PlaceInViewport(viewport, companionShown).scale;
    const double turned = PlaceInViewport({viewport.height, viewport.width}, companionShown).scale;
    if (turned < WorthTurning * now) {
        return Turn::None;
    }
    return viewport.width > viewport.height ? Turn::Upright : Turn::Sideways;
}

} // namespace induktar

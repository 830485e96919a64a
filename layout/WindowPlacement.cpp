// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "layout/WindowPlacement.h"

#include <algorithm>
#include <cmath>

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

double Fit(Extent room, Extent both)
{
    return std::clamp(ScaleToFit(room, both), 0.0, 1.0);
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
    const double besideScale =
        Fit(RoomFor(available, frame, 2, 1), {main.width + companion.width, std::max(main.height, companion.height)});
    const double belowScale =
        Fit(RoomFor(available, frame, 1, 2), {std::max(main.width, companion.width), main.height + companion.height});
    const bool beside = besideScale >= belowScale;
    const double scale = beside ? besideScale : belowScale;
    const Extent mainSize = ScaledExtent(main, scale);
    const Extent companionSize = ScaledExtent(companion, scale);
    const Area mainArea{available.left + frame.left, available.top + frame.top, mainSize.width, mainSize.height};
    Area companionArea{mainArea.left, mainArea.top, companionSize.width, companionSize.height};
    if (beside) {
        companionArea.left = mainArea.left + mainArea.width + frame.right + frame.left;
    } else {
        companionArea.top = mainArea.top + mainArea.height + frame.bottom + frame.top;
    }
    return {mainArea, companionArea, scale};
}

} // namespace induktar

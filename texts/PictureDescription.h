// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CurrentMarkers.h"
#include "model/RingFieldStrength.h"
#include "model/SceneSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace induktar {

// One set of lines in the picture: what a run with these selections drew.
// Runs of different sets can share a picture, since choosing where the lines
// start, adding the fields or the colouring leaves the picture as it is.
struct DrawnLines {
    StartPoints start = StartPoints::Electromagnet;
    bool added = false;
    ColorScheme colouring = ColorScheme::GreyLevels;
    bool operator==(const DrawnLines&) const = default;
};

// What the drawing area shows. Everything besides the lines clears the
// picture when it changes, so it holds for every set of lines at once.
struct PictureContents {
    std::vector<DrawnLines> lines; // in the order drawn, each set once
    int magnetPosition = DefaultMagnetPosition;
    bool reversed = false;
    bool switchOn = true;
    bool blackBackground = false;
    MarkerPair markers = MarkerPair::None; // as shown
    CurrentConvention convention = CurrentConvention::ElectronFlow;
    // While the picture is that of an instant: how strong it draws the ring's field.
    std::optional<RingFieldStrength> ringField;
};

// The picture in words for a screen reader, in the given language: where
// the electromagnet stands, which lines are drawn and in which colours, how
// strong the ring's field is drawn in the picture of an instant, and what the
// markers on the ring say.
std::string DescribePicture(const PictureContents& contents, std::string_view language);

} // namespace induktar

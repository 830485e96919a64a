// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"

#include <QString>

#include <vector>

// One set of lines in the picture: what a run with these selections drew.
// Runs of different sets can share a picture, since choosing where the lines
// start, adding the fields or the colouring leaves the picture as it is.
struct DrawnLines {
    induktar::StartPoints start = induktar::StartPoints::Electromagnet;
    bool added = false;
    induktar::ColorScheme colouring = induktar::ColorScheme::GreyLevels;
    bool operator==(const DrawnLines&) const = default;
};

// What the drawing area shows. Everything besides the lines clears the
// picture when it changes, so it holds for every set of lines at once.
struct PictureContents {
    std::vector<DrawnLines> lines; // in the order drawn, each set once
    int magnetPosition = induktar::DefaultMagnetPosition;
    bool reversed = false;
    bool switchOn = true;
    bool blackBackground = false;
    induktar::MarkerPair markers = induktar::MarkerPair::None; // as shown
    induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow;
};

// The picture in words for a screen reader, in the program's language: where
// the electromagnet stands, which lines are drawn and in which colours, and
// what the markers on the ring say.
QString DescribePicture(const PictureContents& contents);

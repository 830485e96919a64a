// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneGeometry.h"
#include "reference/PlainColor.h"
#include "reference/PlainParameters.h"

#include <cstdint>
#include <vector>

namespace plain {

// The 780 x 640 drawing area after a run: which pixels were set, and the
// colour each one was set to last.
class PlainPicture {
public:
    static constexpr int Width = 780;
    static constexpr int Height = 640;

    PlainPicture();

    // Pixels outside the area are clipped, as the canvas does.
    void Set(int px, int py, PlainColour colour);

    bool Plotted(int px, int py) const { return plotted_[Index(px, py)] != 0; }
    PlainColour ColourAt(int px, int py) const { return colours_[Index(px, py)]; }

private:
    static std::size_t Index(int px, int py) { return static_cast<std::size_t>(py) * Width + px; }

    std::vector<std::uint8_t> plotted_;
    std::vector<PlainColour> colours_;
};

// A whole drawing run, one line after the other on one thread, with the field
// evaluated sample by sample and never cancelled.
PlainPicture PlainDrawRun(const induktar::SceneSettings& settings);
// The same run with numbers of its caller's, such as the strengths of ring and
// magnet at an instant of the experiment in time, which no row of the table holds.
PlainPicture PlainDrawRun(const induktar::SceneSettings& settings, const PlainParameters& params);

} // namespace plain

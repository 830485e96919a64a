// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "model/SceneGeometry.h"

#include <vector>

namespace induktar {

// An in-memory drawing area that remembers which pixels a run has plotted.
class Raster final : public DrawingSurface {
public:
    explicit Raster(Color background = White);

    void SetPixel(int px, int py, Color color) override;

    Color At(int px, int py) const { return pixels_[Index(px, py)]; }
    bool Plotted(int px, int py) const { return plotted_[Index(px, py)]; }
    long PlottedCount() const;

    bool operator==(const Raster& other) const { return pixels_ == other.pixels_ && plotted_ == other.plotted_; }

private:
    static std::size_t Index(int px, int py) { return static_cast<std::size_t>(py) * AreaWidth + px; }

    std::vector<Color> pixels_;
    std::vector<bool> plotted_;
};

} // namespace induktar

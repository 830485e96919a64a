// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/Raster.h"

#include <algorithm>

namespace induktar {

// Both vectors hold one entry per area pixel, row after row, as Index lays them out. plotted_
// starts all false, so only SetPixel marks a pixel.
Raster::Raster(Color background)
    : pixels_(static_cast<std::size_t>(AreaWidth) * AreaHeight, background),
      plotted_(static_cast<std::size_t>(AreaWidth) * AreaHeight, false)
{
}

void Raster::SetPixel(int px, int py, Color color)
{
    // Index does no range check, so px and py must lie inside the area.
    pixels_[Index(px, py)] = color;
    plotted_[Index(px, py)] = true;
}

long Raster::PlottedCount() const
{
    return static_cast<long>(std::count(plotted_.begin(), plotted_.end(), true));
}

} // namespace induktar

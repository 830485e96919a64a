// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "RasterComparison.h"

#include <ios>

namespace induktar::test {

// Scans row by row, left to right, and counts a pixel as differing when either its plotted flag or
// its colour differs, so a pixel that is unplotted in both rasters but holds different colours
// still counts.
testing::AssertionResult SameRaster(const Raster& actual, const Raster& expected)
{
    long differing = 0;
    int firstColumn = -1;
    int firstRow = -1;
    for (int py = 0; py < AreaHeight; ++py) {
        for (int px = 0; px < AreaWidth; ++px) {
            if (actual.Plotted(px, py) == expected.Plotted(px, py) && actual.At(px, py) == expected.At(px, py)) {
                continue;
            }
            // The post-increment tests the count before this pixel, so only the first difference
            // in scan order, meaning the top row first, is kept for the message.
            if (differing++ == 0) {
                firstColumn = px;
                firstRow = py;
            }
        }
    }
    if (differing == 0) {
        return testing::AssertionSuccess();
    }
    // std::hex stays on the stream, so the expected colour prints in hex too, while the count
    // printed before it stays decimal.
    return testing::AssertionFailure() << differing << " pixels differ, first at (" << firstColumn << ", " << firstRow
                                       << "): actual plotted " << actual.Plotted(firstColumn, firstRow) << " colour 0x"
                                       << std::hex << actual.At(firstColumn, firstRow) << ", expected plotted "
                                       << expected.Plotted(firstColumn, firstRow) << " colour 0x"
                                       << expected.At(firstColumn, firstRow);
}

} // namespace induktar::test

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/MarkerPictures.h"

#include <array>
#include <string_view>

namespace {

constexpr int MarkerWidth = 29;
constexpr int MarkerHeight = 14;
constexpr int CellSize = 12;

// One symbol is a 12-pixel circle drawn pixel by pixel, since at this size any
// antialiased circle turns into a grey smudge. The two copies sit one pixel in
// from the edges with three pixels between them.
constexpr std::array<int, 2> CellLefts{1, 16};
constexpr int CellTop = 1;

using Cell = std::array<std::string_view, CellSize>;

// R red, W white, '.' left in the caps' grey.
constexpr Cell DotCell{
    "....RRRR....", "..RR....RR..", ".R........R.", ".R........R.", "R....RR....R", "R...RRRR...R",
    "R...RRRR...R", "R....RR....R", ".R........R.", ".R........R.", "..RR....RR..", "....RRRR....",
};

constexpr Cell CrossCell{
    "....RRRR....", "..RRWWWWRR..", ".RRWWWWWWRR.", ".RWRWWWWRWR.", "RWWWRWWRWWWR", "RWWWWRRWWWWR",
    "RWWWWRRWWWWR", "RWWWRWWRWWWR", ".RWRWWWWRWR.", ".RRWWWWWWRR.", "..RRWWWWRR..", "....RRRR....",
};

void PaintCell(QImage& image, const Cell& cell, int left)
{
    for (int row = 0; row < CellSize; ++row) {
        for (int column = 0; column < CellSize; ++column) {
            const char code = cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code == 'R') {
                image.setPixel(left + column, CellTop + row, qRgb(255, 0, 0));
            } else if (code == 'W') {
                image.setPixel(left + column, CellTop + row, qRgb(255, 255, 255));
            }
        }
    }
}

QImage Marker(const Cell& cell)
{
    QImage image(MarkerWidth, MarkerHeight, QImage::Format_RGB32);
    image.fill(qRgb(184, 184, 184));
    for (const int left : CellLefts) {
        PaintCell(image, cell, left);
    }
    return image;
}

} // namespace

QImage DotMarker()
{
    return Marker(DotCell);
}

QImage CrossMarker()
{
    return Marker(CrossCell);
}

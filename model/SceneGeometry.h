// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/ExtendedConstants.h"
#include "model/Rounding.h"
#include "model/SceneSettings.h"

namespace induktar {

// Model plane: metres, origin at the ring's centre, x along the common axis
// towards the electromagnet, y downwards on the screen.
// Drawing area: 780 x 640 pixels, 4000 pixels per metre, origin at column 250, row 320.
inline constexpr int AreaWidth = 780;
inline constexpr int AreaHeight = 640;
inline constexpr int PixelsPerMetre = 4000;
inline constexpr int OriginColumn = 250;
inline constexpr int AxisRow = 320;

// 0.05 m and 0.003 m as the desktop has them.
inline constexpr ExtendedParts RingRadiusParts = x87::Literal0_05;
inline constexpr ExtendedParts LoopSpacingParts = x87::Literal0_003;
inline constexpr long double RingRadius = Constant<long double>(RingRadiusParts);
inline constexpr long double LoopSpacing = Constant<long double>(LoopSpacingParts);

// The electromagnet's body is the band between these rows (exclusive), right of the face.
inline constexpr int MagnetBandTop = 268;
inline constexpr int MagnetBandBottom = 372;

struct Pixel {
    int px;
    int py;
    bool operator==(const Pixel&) const = default;
};

// px = Round(4000 x) + 250, py = Round(4000 y) + 320.
template <ModelReal Real>
Pixel PixelOf(Real x, Real y)
{
    return Pixel{static_cast<int>(RoundHalfEven<Real>(Real(PixelsPerMetre) * x)) + OriginColumn,
                 static_cast<int>(RoundHalfEven<Real>(Real(PixelsPerMetre) * y)) + AxisRow};
}

Pixel PixelOf(long double x, long double y);

// Column of the electromagnet's left (pole) face in the drawing area: 250 + 4 p.
int MagnetFaceColumn(int magnetPosition);

// The body test that ends a field line; made on pixels only, strict on every side,
// with no right-hand limit.
bool InsideMagnet(int px, int py, int magnetPosition);

// Window column of a drawn electromagnet part whose stored left edge is `base`:
// Round(4000 (p/1000 - 0.032) + base) = base - 128 + 4 p.
int MagnetLeft(int base, int magnetPosition);

} // namespace induktar

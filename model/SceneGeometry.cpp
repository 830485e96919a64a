// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/SceneGeometry.h"

#include "model/Rounding.h"

namespace induktar {

Pixel PixelOf(long double x, long double y)
{
    return Pixel{static_cast<int>(RoundHalfEven(PixelsPerMetre * x)) + OriginColumn,
                 static_cast<int>(RoundHalfEven(PixelsPerMetre * y)) + AxisRow};
}

int MagnetFaceColumn(int magnetPosition)
{
    return OriginColumn + 4 * magnetPosition;
}

bool InsideMagnet(int px, int py, int magnetPosition)
{
    return px > MagnetFaceColumn(magnetPosition) && py > MagnetBandTop && py < MagnetBandBottom;
}

int MagnetLeft(int base, int magnetPosition)
{
    const long double faceOffset = magnetPosition / 1000.0L - 0.032L;
    return static_cast<int>(RoundHalfEven(PixelsPerMetre * faceOffset + base));
}

} // namespace induktar

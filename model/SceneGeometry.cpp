// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/SceneGeometry.h"

namespace induktar {

Pixel PixelOf(long double x, long double y)
{
    // Both coordinates go through the emulated extended type, so the pixel matches the templated
    // rounding whatever width long double has here.
    return PixelOf<ExtendedReal>(FromLongDouble<ExtendedReal>(x), FromLongDouble<ExtendedReal>(y));
}

int MagnetFaceColumn(int magnetPosition)
{
    return OriginColumn + 4 * magnetPosition;
}

bool InsideMagnet(int px, int py, int magnetPosition)
{
    // Strict tests: the face column itself and rows 268 and 372 count as outside.
    return px > MagnetFaceColumn(magnetPosition) && py > MagnetBandTop && py < MagnetBandBottom;
}

int MagnetLeft(int base, int magnetPosition)
{
    using Real = ExtendedReal;
    const Real faceOffset = Real(magnetPosition) / Real(1000) - Constant<Real>(x87::Literal0_032);
    // Example: position 40 gives 4000 × (0.04 − 0.032) = 32, so base + 32.
    return static_cast<int>(RoundHalfEven<Real>(Real(PixelsPerMetre) * faceOffset + Real(base)));
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "reference/PlainRun.h"

#include "reference/PlainRounding.h"
#include "reference/PlainTrace.h"

namespace plain {

// Both buffers hold one entry per pixel in row-major order, and they start at zero, so no pixel
// counts as plotted.
PlainPicture::PlainPicture()
    : plotted_(static_cast<std::size_t>(Width) * Height, 0), colours_(static_cast<std::size_t>(Width) * Height, 0)
{
}

void PlainPicture::Set(int px, int py, PlainColour colour)
{
    // Clipping here lets TraceLine plot mirrored or stray points without checking bounds itself.
    if (px < 0 || px >= Width || py < 0 || py >= Height) {
        return;
    }
    plotted_[Index(px, py)] = 1;
    colours_[Index(px, py)] = colour;
}

namespace {

bool InsideBody(int px, int py, const PlainParameters& params)
{
    // Columns right of the magnet's face, within rows 269..371, belong to the body; for example,
    // at position 25 the face is column 350.
    return px > 250 + 4 * params.magnetPosition && py > 268 && py < 372;
}

// A ring line stops once it crosses x = 0 in the sense the switch sets: left to right when on,
// right to left when off.
bool EndsAtRingPlane(const induktar::SceneSettings& settings, double prevX, long double X)
{
    if (settings.StartSet != induktar::StartPoints::Ring) {
        return false;
    }
    if (settings.SwitchOn) {
        return prevX < 0 && X > 0;
    }
    return prevX > 0 && X < 0;
}

void TraceLine(const induktar::SceneSettings& settings, const PlainParameters& params, int pass, int j,
               PlainPicture& picture)
{
    const int scale = 4000;
    TracePoint point = StartPoint(settings, params.N, j);
    int stepCount = 0;
    for (;;) {
        const PlainVector ring = PlainRingField(point.X, point.Y, params);
        const PlainVector magnet = PlainMagnetField(point.X, point.Y, params);
        // The direction is undefined where the field vanishes; the line cannot go on.
        const std::optional<Step> step = UnitStep(ring.x + magnet.x, ring.y + magnet.y);
        if (!step) {
            return;
        }
        // The x before the step is kept for the plane-crossing test made after it.
        const auto prevX = static_cast<double>(point.X);
        Advance(point, *step, pass);
        // The scale is 4000 units per metre, with the origin at column 250, row 320; for example,
        // X = 0.01 maps to column 290.
        const int px = RoundToInt(scale * point.X) + 250;
        const int py = RoundToInt(scale * point.Y) + 320;
        const bool inside = InsideBody(px, py, params);
        // Points inside the body are not drawn. Each drawn point is also set at its mirror row 640
        // - py, with the same colour.
        if (!inside) {
            const PlainColour colour = PlainPointColour(settings, params, ring, magnet);
            picture.Set(px, py, colour);
            picture.Set(px, 640 - py, colour);
        }
        ++stepCount;
        if (EndsAtRingPlane(settings, prevX, point.X)) {
            return;
        }
        // The line stops when it leaves rows 1..640 or columns 1..780, enters the body, or has
        // taken 5601 steps, since the count is raised before this test.
        const bool goesOn = py >= 1 && py <= 640 && px >= 1 && px <= 780 && !inside && stepCount <= 5600;
        if (!goesOn) {
            return;
        }
    }
}

} // namespace

PlainPicture PlainDrawRun(const induktar::SceneSettings& settings)
{
    return PlainDrawRun(settings, DerivePlainParameters(settings));
}

PlainPicture PlainDrawRun(const induktar::SceneSettings& settings, const PlainParameters& params)
{
    PlainPicture picture;
    // Each pass traces every start index 0..N. With two passes the ring set draws each line both
    // along and against the field, and later plots overwrite earlier colours.
    for (int pass = 1; pass <= params.passes; ++pass) {
        for (int j = 0; j <= params.N; ++j) {
            TraceLine(settings, params, pass, j, picture);
        }
    }
    return picture;
}

} // namespace plain

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/ScaledLines.h"

#include "model/Rounding.h"

#include <cmath>
#include <cstdlib>

namespace induktar {

namespace {

int Scaled(double scale, int pixels)
{
    return static_cast<int>(RoundHalfEven(scale * pixels));
}

// Farther than this from a tie, double's rounding (some 1e-12 of a pixel)
// cannot change the nearest device pixel.
constexpr double ClearOfTie = 1e-6;

// Pixel k of the area covers [k - 0.5, k + 0.5] in picture units, and device
// pixel j covers [j, j + 1] / scale - 0.5: the device pixel under
// u = PixelsPerMetre * metres + origin, rounded half to even in extended
// precision. Where long double is emulated (WebAssembly, arm64) that costs
// more than tracing the step, so it is taken only next to a tie; elsewhere
// double's nearest integer is the same.
int DeviceIndex(double scale, double metres, int origin)
{
    const double index = scale * (PixelsPerMetre * metres + origin + 0.5) - 0.5;
    const double nearest = std::floor(index + 0.5);
    if (std::abs(index - nearest) < 0.5 - ClearOfTie) {
        return static_cast<int>(nearest);
    }
    const long double u = static_cast<long double>(PixelsPerMetre) * metres + origin;
    return static_cast<int>(RoundHalfEven(scale * (u + 0.5L) - 0.5L));
}

} // namespace

ScaledLines::ScaledLines(double scale, DrawingSurface& device)
    : scale_(scale),
      width_(Scaled(scale, AreaWidth)),
      height_(Scaled(scale, AreaHeight)),
      // Row py of the area mirrors to 640 - py, so the axis runs through the middle of row 320.
      mirrorSum_(Scaled(scale, AreaHeight + 1) - 1),
      device_(device)
{
}

Pixel ScaledLines::DevicePixelOf(const TracedStep& step) const
{
    if (scale_ == 1.0) {
        return step.pixel;
    }
    return {DeviceIndex(scale_, step.x, OriginColumn), DeviceIndex(scale_, step.y, AxisRow)};
}

void ScaledLines::StepTraced(const TracedStep& step)
{
    if (step.firstStep || !step.plotted) {
        previous_.reset();
    }
    if (!step.plotted) {
        return;
    }
    const Pixel here = DevicePixelOf(step);
    if (previous_) {
        Join(*previous_, here, step.color);
        Join(MirrorOf(*previous_), MirrorOf(here), step.color);
    } else {
        Set(here, step.color);
        Set(MirrorOf(here), step.color);
    }
    previous_ = here;
}

// Bresenham's line from `from` (already set) to `to`: every device pixel on the
// way, eight-connected, so consecutive points never leave a gap. `to` takes the
// colour even when the step stayed on the same pixel, as the run's own pixels do.
void ScaledLines::Join(Pixel from, Pixel to, Color color)
{
    const int dx = std::abs(to.px - from.px);
    const int dy = -std::abs(to.py - from.py);
    const int stepX = from.px < to.px ? 1 : -1;
    const int stepY = from.py < to.py ? 1 : -1;
    int error = dx + dy;
    if (from == to) {
        Set(to, color);
        return;
    }
    Pixel at = from;
    while (at != to) {
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.py += stepY;
        }
        Set(at, color);
    }
}

void ScaledLines::Set(Pixel pixel, Color color)
{
    if (pixel.px >= 0 && pixel.px < width_ && pixel.py >= 0 && pixel.py < height_) {
        device_.SetPixel(pixel.px, pixel.py, color);
    }
}

} // namespace induktar

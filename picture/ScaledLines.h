// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"

#include <optional>

namespace induktar {

// A run drawn at `scale` device pixels per drawing-area pixel, for large
// pictures and HiDPI screens. Each step lands on the device pixel under its
// point and is joined to the line's previous point, so the line is unbroken and
// one device pixel wide; its mirror image is drawn likewise. The run's steps and
// end rules are those of the 780 x 640 area; at scale 1 the pixels are exactly
// the run's own.
//
// The device surface sees device pixels: columns 0..Width()-1, rows 0..Height()-1.
class ScaledLines final : public DrawingSurface {
public:
    ScaledLines(double scale, DrawingSurface& device);

    void SetPixel(int /*px*/, int /*py*/, Color /*color*/) override {}
    void StepTraced(const TracedStep& step) override;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    Pixel DevicePixelOf(const TracedStep& step) const;
    Pixel MirrorOf(Pixel pixel) const { return {pixel.px, mirrorSum_ - pixel.py}; }
    void Join(Pixel from, Pixel to, Color color);
    void Set(Pixel pixel, Color color);

    double scale_;
    int width_;
    int height_;
    int mirrorSum_; // a row and its mirror image add up to this
    DrawingSurface& device_;
    std::optional<Pixel> previous_;
};

} // namespace induktar

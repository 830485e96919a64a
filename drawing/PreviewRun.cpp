// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/PreviewRun.h"

#include "drawing/LineColoring.h"
#include "model/PreviewField.h"

#include <cmath>

namespace induktar {

namespace {

// PixelOf in double; the extended rounding cost as much as the field.
Pixel PreviewPixelOf(double x, double y)
{
    const auto round = [](double value) { return static_cast<int>(std::nearbyint(value)); };
    return {round(PixelsPerMetre * x) + OriginColumn, round(PixelsPerMetre * y) + AxisRow};
}

bool CrossedRingPlane(const SceneSettings& settings, double prevX, double x)
{
    if (settings.StartSet != StartPoints::Ring) {
        return false;
    }
    return settings.SwitchOn ? prevX < 0 && x > 0 : prevX > 0 && x < 0;
}

void PlotWithMirror(DrawingSurface& surface, Pixel pixel, Color color)
{
    if (pixel.px < 0 || pixel.px >= AreaWidth) {
        return;
    }
    const int mirrorRow = AreaHeight - pixel.py;
    if (pixel.py >= 0 && pixel.py < AreaHeight) {
        surface.SetPixel(pixel.px, pixel.py, color);
    }
    if (mirrorRow != pixel.py && mirrorRow >= 0 && mirrorRow < AreaHeight) {
        surface.SetPixel(pixel.px, mirrorRow, color);
    }
}

LineEnd EndAfterStep(Pixel pixel, bool inside, bool crossedRingPlane, int steps)
{
    if (crossedRingPlane) {
        return LineEnd::RingPlane;
    }
    if (pixel.py < 1 || pixel.py > AreaHeight || pixel.px < 1 || pixel.px > AreaWidth) {
        return LineEnd::LeftArea;
    }
    if (inside) {
        return LineEnd::EnteredMagnet;
    }
    return steps >= MaxStepsPerLine ? LineEnd::StepLimit : LineEnd::Running;
}

// One line as FieldLine::Step traces it: a step of 0.05 mm along (pass 1) or
// against (pass 2) the unit field direction, coloured by the field before it.
LineResult TracePreviewLine(const RunSetup& setup, int pass, int startIndex, DrawingSurface& surface,
                            const std::atomic<bool>* abandon)
{
    const StartPoint start = StartPointOf(setup, startIndex);
    // On the axis the field's sideways part is the rounding error of a sum
    // that cancels; where the line stalls at a null, that error decides
    // where it leaves the axis, so only the run's own arithmetic draws it.
    if (std::abs(start.y) < 1e-12L) {
        return TraceExactLine(setup, pass, startIndex, surface, abandon);
    }
    auto x = static_cast<double>(start.x);
    auto y = static_cast<double>(start.y);
    const double direction = pass == 1 ? 1.0 : -1.0;
    constexpr double stepLength = 5e-5; // 0.05 mm, a fifth of a pixel
    Color color = SelectLineColor(setup.settings);
    LineResult result;
    while (result.end == LineEnd::Running) {
        if (abandon != nullptr && abandon->load(std::memory_order_relaxed)) {
            break;
        }
        const PreviewVector ring = PreviewRingField(x, y, setup.params);
        const PreviewVector magnet = PreviewMagnetField(x, y, setup.params);
        const double fx = ring.x + magnet.x;
        const double fy = ring.y + magnet.y;
        const double strength = std::sqrt(fx * fx + fy * fy);
        if (!(strength > 0.0) || !std::isfinite(strength)) {
            result.end = LineEnd::FieldUndefined;
            break;
        }
        const double prevX = x;
        x += direction * stepLength * fx / strength;
        y += direction * stepLength * fy / strength;

        const Pixel pixel = PreviewPixelOf(x, y);
        const bool inside = InsideMagnet(pixel.px, pixel.py, setup.settings.MagnetPosition);
        if (!inside) {
            const auto widened = [](PreviewVector v) {
                return FieldVector{static_cast<long double>(v.x), static_cast<long double>(v.y)};
            };
            color = PointColor(setup.settings, setup.params, widened(ring), widened(magnet));
            PlotWithMirror(surface, pixel, color);
        }
        surface.StepTraced({x, y, pixel, color, !inside, result.steps == 0});
        ++result.steps;
        result.end = EndAfterStep(pixel, inside, CrossedRingPlane(setup.settings, prevX, x), result.steps);
    }
    return result;
}

} // namespace

RunSummary DrawPreview(const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon)
{
    return DrawRunWith(TracePreviewLine, settings, surface, threads, abandon);
}

} // namespace induktar

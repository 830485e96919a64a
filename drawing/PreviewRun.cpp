// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/PreviewRun.h"

#include "drawing/LineColoring.h"
#include "drawing/LineProgress.h"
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
    LineProgress progress(SelectLineColor(setup.settings));
    StepOutcome step;
    do {
        if (abandon != nullptr && abandon->load(std::memory_order_relaxed)) {
            break;
        }
        const PreviewVector ring = PreviewRingField(x, y, setup.params);
        const PreviewVector magnet = PreviewMagnetField(x, y, setup.params);
        const double fx = ring.x + magnet.x;
        const double fy = ring.y + magnet.y;
        const double strength = std::sqrt(fx * fx + fy * fy);
        step = StepOutcome{.fieldUndefined = !(strength > 0.0) || !std::isfinite(strength)};
        if (!step.fieldUndefined) {
            const double prevX = x;
            x += direction * stepLength * fx / strength;
            y += direction * stepLength * fy / strength;
            step.x = x;
            step.y = y;
            step.pixel = PreviewPixelOf(x, y);
            step.inside = InsideMagnet(step.pixel.px, step.pixel.py, setup.settings.MagnetPosition);
            if (!step.inside) {
                const auto widened = [](PreviewVector v) {
                    return FieldVector{static_cast<long double>(v.x), static_cast<long double>(v.y)};
                };
                step.color = PointColor(setup.settings, setup.params, widened(ring), widened(magnet));
            }
            step.crossedRingPlane = CrossedRingPlane(setup.settings, prevX, x);
        }
    } while (progress.Apply(step, false, surface));
    return {progress.End(), progress.StepCount()};
}

} // namespace

RunSummary DrawPreview(const SceneSettings& settings, DrawingSurface& surface, unsigned threads,
                       const std::atomic<bool>* abandon)
{
    return DrawRunWith(TracePreviewLine, settings, surface, threads, abandon);
}

} // namespace induktar

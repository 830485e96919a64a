// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/LineColoring.h"

#include <cmath>

namespace induktar {

Color SelectLineColor(const SceneSettings& settings)
{
    // Single colouring ignores the start set and the background. Otherwise ring lines are red, and
    // other lines blue in the background's variant.
    if (settings.ColorMode == ColorScheme::Single) {
        return MidGrey;
    }
    if (settings.StartSet == StartPoints::Ring) {
        return Red;
    }
    return settings.BlackBackground ? BlueOnBlack : Blue;
}

Color FadedLineColor(const SceneSettings& settings, double intensity)
{
    const Color line = SelectLineColor(settings);
    // Full or greater intensity returns the line colour unchanged, with no rounding.
    if (intensity >= 1) {
        return line;
    }
    const Color background = settings.BlackBackground ? Black : White;
    const auto channel = [intensity](int l, int b) { return static_cast<Color>(std::lround(b + intensity * (l - b))); };
    // The channels are packed with red in the low byte, green shifted by 8 and blue by 16.
    return channel(RedOf(line), RedOf(background)) | channel(GreenOf(line), GreenOf(background)) << 8 |
           channel(BlueOf(line), BlueOf(background)) << 16;
}

Color PointColor(const SceneSettings& settings, const FieldParameters& params, FieldVector ring, FieldVector magnet)
{
    using Real = ExtendedReal;
    // The two long double vectors and the parameters are carried into ExtendedReal, and the
    // template computes the colour there.
    auto in = [](FieldVector v) {
        return BasicFieldVector<Real>{FromLongDouble<Real>(v.x), FromLongDouble<Real>(v.y)};
    };
    return PointColor<Real>(settings, ParametersIn<Real>(params), in(ring), in(magnet));
}

} // namespace induktar

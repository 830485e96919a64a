// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/LineColoring.h"

namespace induktar {

Color SelectLineColor(const SceneSettings& settings)
{
    if (settings.ColorMode == ColorScheme::Single) {
        return MidGrey;
    }
    if (settings.StartSet == StartPoints::Ring) {
        return Red;
    }
    return settings.BlackBackground ? BlueOnBlack : Blue;
}

Color PointColor(const SceneSettings& settings, const FieldParameters& params, FieldVector ring, FieldVector magnet)
{
    using Real = ExtendedReal;
    auto in = [](FieldVector v) {
        return BasicFieldVector<Real>{FromLongDouble<Real>(v.x), FromLongDouble<Real>(v.y)};
    };
    return PointColor<Real>(settings, ParametersIn<Real>(params), in(ring), in(magnet));
}

} // namespace induktar

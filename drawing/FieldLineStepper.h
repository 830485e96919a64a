// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/LineColoring.h"
#include "drawing/LineProgress.h"
#include "drawing/RunSetup.h"
#include "model/MagneticField.h"

namespace induktar {

// The ring's field as a line takes it: RingField, or a function that gives
// the same in another way.
template <ModelReal Real>
using RingFieldFunction = BasicFieldVector<Real> (*)(Real X, Real Y, const BasicFieldParameters<Real>& params);

// The arithmetic of one field line: fixed steps of 0.05 mm along (pass 1) or
// against (pass 2) the field, in the number type Real. Each step reports what
// it found; plotting and ending are LineProgress's.
template <ModelReal Real, RingFieldFunction<Real> Ring = &RingField<Real>>
class FieldLineStepper {
public:
    FieldLineStepper(const SceneSettings& settings, const BasicFieldParameters<Real>& params, int pass, int startIndex)
        : settings_(settings), params_(params), direction_(pass == 1 ? 1 : -1)
    {
        const BasicStartPoint<Real> start = StartPointOf<Real>(settings, params, startIndex);
        x_ = start.x;
        y_ = start.y;
        // Ring lines start on the ring's plane, where every arithmetic has x = 0 exactly.
        const double startX = ToDouble(x_);
        side_ = (startX > 0) - (startX < 0);
    }

    StepOutcome Next()
    {
        const BasicFieldVector<Real> ring = Ring(x_, y_, params_);
        const BasicFieldVector<Real> magnet = MagnetField<Real>(x_, y_, params_);
        const BasicFieldVector<Real> field = ring + magnet;
        const Real strength = Sqrt(field.x * field.x + field.y * field.y);
        if (!(strength > Real(0)) || !IsFinite(strength)) {
            return StepOutcome{.fieldUndefined = true};
        }

        // Fixed step of 0.05 mm along the unit field direction, rounded to double.
        const Real stepLength = Constant<Real>(x87::Literal5e_5);
        const double sx = ToDouble(stepLength * field.x / strength);
        const double sy = ToDouble(stepLength * field.y / strength);
        x_ = x_ + Real(direction_ * sx);
        y_ = y_ + Real(direction_ * sy);

        StepOutcome step;
        step.x = ToDouble(x_);
        step.y = ToDouble(y_);
        step.pixel = PixelOf<Real>(x_, y_);
        step.inside = InsideMagnet(step.pixel.px, step.pixel.py, settings_.MagnetPosition);
        if (!step.inside) {
            // The colour belongs to the field at the point before the step.
            step.color = PointColor<Real>(settings_, params_, ring, magnet);
        }
        step.crossedRingPlane = CrossedRingPlane();
        return step;
    }

private:
    // Ring set only: switching on, a line that comes back through the ring's plane
    // from left to right ends there; switching off, one that crosses from right to left.
    bool CrossedRingPlane()
    {
        if (settings_.StartSet != StartPoints::Ring) {
            return false;
        }
        const int previousSide = side_;
        side_ = x_ > Real(0) ? 1 : x_ < Real(0) ? -1 : 0;
        return settings_.SwitchOn ? previousSide < 0 && side_ > 0 : previousSide > 0 && side_ < 0;
    }

    SceneSettings settings_;
    BasicFieldParameters<Real> params_;
    int direction_;
    Real x_;
    Real y_;
    int side_; // of the ring's plane: -1 left, 0 on it, +1 right
};

} // namespace induktar

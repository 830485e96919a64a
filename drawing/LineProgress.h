// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "model/SceneGeometry.h"

namespace induktar {

inline constexpr int MaxStepsPerLine = 5601; // 0.28 m of path
// A cancel request pushes the step count past the limit, so every line ends after one more step.
inline constexpr int CancelledStepCount = 20000;

enum class LineEnd {
    Running,
    LeftArea,      // a row outside 1..640 or a column outside 1..780
    EnteredMagnet, // the step that enters the body plots nothing
    StepLimit,     // 5601 steps
    RingPlane,     // ring set: crossed the ring's plane against the switching direction
    Cancelled,
    FieldUndefined, // zero or non-finite field: the direction is undefined
};

// What one step of a line found, in whatever arithmetic it was taken.
struct StepOutcome {
    double x = 0; // the point after the step, rounded to double
    double y = 0;
    Pixel pixel{0, 0};   // where the step arrived
    Color color = 0;     // of the field before the step; not set inside the body
    bool inside = false; // the body test at the pixel
    bool crossedRingPlane = false;
    bool fieldUndefined = false; // no step was taken
};

// The rules that follow from the steps' outcomes, the same in every
// arithmetic: each point and its mirror about the axis are plotted, every
// step is told to the surface, the steps counted, and the line ended where a
// rule says so.
class LineProgress {
public:
    explicit LineProgress(Color startColor) : lineColor_(startColor) {}

    // Applies the outcome of the line's next step. Returns false once the line has ended.
    bool Apply(const StepOutcome& step, bool cancelRequested, DrawingSurface& surface);

    bool Ended() const { return end_ != LineEnd::Running; }
    LineEnd End() const { return end_; }
    int StepCount() const { return stepCount_; }
    Color LineColor() const { return lineColor_; }

private:
    LineEnd EndAfterStep(const StepOutcome& step, bool cancelled) const;

    int stepCount_ = 0;
    bool firstStep_ = true;
    Color lineColor_;
    LineEnd end_ = LineEnd::Running;
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"
#include "model/FieldParameters.h"
#include "model/SceneGeometry.h"

namespace induktar {

inline constexpr long double StepLength = 5e-5L; // 0.2 pixel
inline constexpr int MaxStepsPerLine = 5601;     // 0.28 m of path
// A cancel request pushes the step count past the limit, so every line ends after one more step.
inline constexpr int CancelledStepCount = 20000;

// Everything a run reads and never changes while it runs.
struct RunSetup {
    SceneSettings settings;
    FieldParameters params;
};

enum class LineEnd {
    Running,
    LeftArea,      // a row outside 1..640 or a column outside 1..780
    EnteredMagnet, // the step that enters the body plots nothing
    StepLimit,     // 5601 steps
    RingPlane,     // ring set: crossed the ring's plane against the switching direction
    Cancelled,
    FieldUndefined, // zero or non-finite field: the direction is undefined
};

struct StartPoint {
    long double x;
    long double y;
};

// Ring set: N + 1 points on the ring's plane from the axis to 5 mm inside the ring.
// Electromagnet set: 19 points along the lower edge of the body, then 13 up the left face.
StartPoint StartPointOf(const RunSetup& setup, int startIndex);

// One field line being traced by fixed steps of 0.05 mm along (pass 1) or
// against (pass 2) the field, plotting each point and its mirror about the axis.
class FieldLine {
public:
    FieldLine(const RunSetup& setup, int pass, int startIndex);

    // Takes one step. Returns false once the line has ended.
    bool Step(bool cancelRequested, DrawingSurface& surface);

    LineEnd End() const { return end_; }
    int StepCount() const { return stepCount_; }
    Color LineColor() const { return lineColor_; }

private:
    void Plot(DrawingSurface& surface, Pixel pixel, Color color) const;
    bool CrossedRingPlane(double prevX) const;
    LineEnd EndAfterStep(Pixel pixel, bool inside, bool crossedRingPlane, bool cancelled) const;

    const RunSetup* setup_;
    long double x_;
    long double y_;
    int direction_;
    int stepCount_ = 0;
    bool firstStep_ = true;
    Color lineColor_;
    LineEnd end_ = LineEnd::Running;
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "PointSequences.h"

#include "drawing/FieldLine.h"
#include "model/FieldParameters.h"

#include <climits>
#include <cstddef>
#include <vector>

namespace induktar::test {

// The conditions that ended a line; at one step more than one may hold, and
// which of them a tracer names is its own choice.
struct LineEndings {
    bool leftArea = false;
    bool enteredMagnet = false;
    bool stepLimit = false;
    bool ringPlane = false;

    bool Any() const { return leftArea || enteredMagnet || stepLimit || ringPlane; }
    bool Allow(LineEnd end) const;
};

struct PlaneCrossing {
    bool leftToRight;
    bool endedLine;
};

struct ReferenceLine {
    std::vector<PlottedPoint> points;         // what reached the canvas, clipped to the area
    std::vector<std::size_t> pointsAfterStep; // points.size() after each step
    int steps = 0;
    LineEndings endings;
    std::vector<PlaneCrossing> crossings; // every strict crossing of the ring's plane

    // The calls of step number `step` (1-based).
    std::vector<PlottedPoint> PointsOfStep(int step) const;
};

// A line traced the plain way, each rule written out in the order a step takes
// them: start point, unit step along or against the field, pixel, body test,
// colour of the field before the step, point and mirror, end rules. It borrows
// only the field, the pixel mapping, the body test and the colour from the core,
// which have tests of their own, and its start points and step from the plain
// reference run.
ReferenceLine TraceReferenceLine(const SceneSettings& settings, int lastStartIndex, int pass, int startIndex,
                                 int maxSteps = INT_MAX);

// Every line of a run in drawing order: pass 1 then pass 2, start points 0..N.
std::vector<ReferenceLine> TraceReferenceRun(const SceneSettings& settings, int lastStartIndex, int passCount);

std::vector<PlottedPoint> Concatenated(const std::vector<ReferenceLine>& lines);

long TotalSteps(const std::vector<ReferenceLine>& lines);

} // namespace induktar::test

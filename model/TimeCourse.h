// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/InductionExperiment.h"

#include <vector>

namespace induktar {

// How the held ring reacts, by the sign of the impulse it receives.
enum class RingResponse {
    PushedAway, // "abgestoßen"
    PulledIn,   // "angezogen"
    Unmoved,    // the cut ring: no current, no force
};

// What the views say beside the figures of a ring without resistance.
enum class CourseNote {
    None,
    ForcePersists, // switching on: the current, and so the push, stay while the magnet stays on
    FluxTrapped,   // switching off: the ring became superconducting with the magnet on, and keeps its flux
};

inline constexpr int DefaultCourseIntervals = 1000;

// The time course of one setting: samples equally spaced over 0 .. 10 tau,
// both ends included, and the figures that sum it up.
struct TimeCourse {
    InductionExperiment experiment; // for the values at any other instant
    std::vector<TimeSample> samples;
    double peakTime;    // when |I| is largest, s
    double peakCurrent; // I then, A
    double impulse;     // J = integral of F dt over the course, N s; positive: pushed away
    RingResponse response;
    CourseNote note;
};

TimeCourse ComputeTimeCourse(const ExperimentSettings& settings, int intervals = DefaultCourseIntervals);

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/InductionExperiment.h"

#include <optional>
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
    ForcePersists,           // switching on: the current, and so the push, stay while the magnet stays on
    FluxTrapped,             // switching off: the ring became superconducting with the magnet on, and keeps its flux
    AlternatingFromTheStart, // the switching and dB/dt only choose the still pictures; the coil carries the sine
    StaysHeld,               // the superconducting ring, whose mass is left open, cannot hang free
};

// Under alternating current, over the course's last period.
struct AlternatingFigures {
    double amplitude;    // the largest |I|, A
    double lag;          // how far the ring current, counted in the coil's sense, lags the coil current: 90 deg + phi
    double phase;        // phi = lag - 90 deg, deg; tan phi = omega L / R in the steady state
    double meanForce;    // <F>, N; positive: pushed away on average
    double leastForce;   // N
    double largestForce; // N
    double joulePower;   // <R I^2>, W
};

// The ring hanging free, over the whole course.
struct SwingFigures {
    double farthest;     // x where |x| is largest, m, positive away from the magnet
    double farthestTime; // s
    double topSpeed;     // the largest |dx/dt|, m/s
    double topKinetic;   // m v^2 / 2 at the top speed, J
};

// Where the energy the magnet gave the ring has gone by the course's end:
// supplied = heat + magnetic + kinetic + potential.
struct EnergyFigures {
    double supplied;  // integral of -I G q' dt, J
    double heat;      // integral of R I^2 dt, J
    double magnetic;  // L I^2 / 2, J
    double kinetic;   // m v^2 / 2, J
    double potential; // m g x^2 / (2 l), J
};

// The time course of one setting: samples equally spaced over the course,
// both ends included, and the figures that sum it up.
struct TimeCourse {
    InductionExperiment experiment; // for the values at any other instant
    std::vector<TimeSample> samples;
    double peakTime;    // when |I| is largest, s
    double peakCurrent; // I then, A
    double impulse;     // J = integral of F dt over the course, N s; positive: pushed away
    RingResponse response;
    CourseNote note;
    std::optional<AlternatingFigures> alternating; // under alternating current
    std::optional<SwingFigures> swing;             // for the ring that hangs free
    EnergyFigures energy;
};

// Sampled in the experiment's own number of intervals.
TimeCourse ComputeTimeCourse(const ExperimentSettings& settings);

// The energy balance of a sample: L I^2 / 2, m v^2 / 2 and m g x^2 / (2 l).
EnergyFigures EnergyAt(const InductionExperiment& experiment, const TimeSample& sample);

} // namespace induktar

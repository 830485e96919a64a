// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CoilDrive.h"
#include "model/CouplingProfile.h"
#include "model/RingCircuit.h"

#include <optional>
#include <vector>

namespace induktar {

// A ring on a thread of 1 m swings along the axis, its tilt neglected.
inline constexpr double ThreadLength = 1.0; // l, m
inline constexpr double Gravity = 9.81;     // g, m/s^2

// The ring's current and motion at an instant, with the integrals the energy
// balance and the impulse need.
struct RingState {
    double current;  // I, A
    double position; // x, m, away from the magnet; 0 at rest
    double velocity; // dx/dt, m/s
    double supplied; // integral of -I G dq/dt dt: the energy the magnet gave the ring, J
    double heat;     // integral of R I^2 dt, J
    double impulse;  // integral of F dt, N s
};

// What the ring's equations need: the poles' strength q(t) = amplitude i(t),
// the circuit (none for the cut ring), the mass of a ring that hangs free, and
// the magnet's coupling where the ring is.
struct RingEquations {
    CoilCurrentCourse coil;
    double amplitude; // +-q_inf, A m
    RingCircuit circuit;
    bool closed;                // a closed circuit; the cut ring carries no current
    std::optional<double> mass; // kg, for the ring hanging free; none: held
    int magnetPosition;
};

// The course of the ring's current, and of the free ring's motion, from rest
// at t = 0:
//   L dI/dt + R I = -dPhi_m/dt = -G q' - q (dG/dx) x',
//   m x'' = F - m g x / l,   F = I q dG/dx,
// with G = G(x), solved by the classical fourth-order Runge-Kutta method in
// equal steps, the only integrator of the model: the smooth, mildly stiff
// equations need no adaptive step, and equal steps make every instant as
// exact as every other. The step is at most a twentieth of L/R, a 400th of
// the period or of tau, and divides the spacing of the stored instants.
class RingMotion {
public:
    RingMotion(const RingEquations& equations, double duration, int intervals);

    // The state at t in 0 .. duration: a stored instant, or the one before it
    // carried on by steps no longer than the course's.
    RingState At(double t) const;
    DisplacedCoupling CouplingAt(double x) const;
    const std::vector<RingState>& Stored() const { return stored_; }
    double Spacing() const { return spacing_; }

private:
    RingState Slope(double t, const RingState& y) const;
    RingState Step(double t, const RingState& y, double h) const;
    RingState Advance(double t, RingState y, double span) const;

    RingEquations equations_;
    std::optional<CouplingProfile> profile_; // only for a ring that moves
    DisplacedCoupling rest_;
    double spacing_;
    double longestStep_;
    std::vector<RingState> stored_;
};

} // namespace induktar

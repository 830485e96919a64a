// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/MagnetCoupling.h"
#include "model/RingCircuit.h"
#include "model/SceneSettings.h"

namespace induktar {

// The experiment in time, in SI units and to scale: the coil current rises or
// falls exponentially, the magnet's flux through the ring follows it, and the
// ring's current, held back by its inductance, pushes or pulls the ring.

// A pole face of about 1.5 T: the strength q_inf of each of the ten poles at full current.
inline constexpr double FullPoleStrength = 100; // A m
// The time course covers ten time constants of the coil, from the switching on.
inline constexpr double CourseLengthInTau = 10;

// The selections the experiment depends on.
struct ExperimentSettings {
    bool SwitchOn = true;
    bool LargeDbDt = true; // "groß": tau = 10 ms; "klein": 20 ms
    bool Reversed = false;
    int MagnetPosition = DefaultMagnetPosition;
    RingMaterial Ring = DefaultRingMaterial;

    bool operator==(const ExperimentSettings&) const = default;
};

// The window's selections with the ring of the caller's choice.
ExperimentSettings ExperimentFrom(const SceneSettings& scene, RingMaterial ring);

// Everything the experiment shows at one instant.
struct TimeSample {
    double time;        // t, s
    double coilCurrent; // i, of its final value
    double magnetFlux;  // Phi_m, Wb, positive towards the magnet
    double ringFlux;    // Phi = Phi_m + L I, Wb
    double ringCurrent; // I, A, positive where its own field inside the ring points towards the magnet
    double force;       // F, N, positive where it pushes the ring away from the magnet
};

class InductionExperiment {
public:
    explicit InductionExperiment(const ExperimentSettings& settings);

    const ExperimentSettings& Settings() const { return settings_; }
    double Tau() const { return tau_; } // the coil's time constant, s
    double Duration() const { return CourseLengthInTau * tau_; }
    const RingCircuit& Circuit() const { return circuit_; }
    const MagnetCoupling& Coupling() const { return coupling_; }

    double CoilCurrent(double t) const;
    double PoleStrength(double t) const;
    double MagnetFlux(double t) const;
    double RingCurrent(double t) const;
    double RingFlux(double t) const;
    double Force(double t) const;
    TimeSample At(double t) const;

    // When |I| is largest within the course: where dI/dt = 0, or at its end
    // for a ring without resistance, whose current only grows.
    double PeakTime() const;

private:
    ExperimentSettings settings_;
    double tau_;
    RingCircuit circuit_;
    MagnetCoupling coupling_;
    double poleRate_; // dq/dt at t = 0, A m/s
};

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CoilDrive.h"
#include "model/MagnetCoupling.h"
#include "model/RingCircuit.h"
#include "model/RingMotion.h"
#include "model/SceneSettings.h"

#include <memory>

namespace induktar {

// The experiment in time, in SI units and to scale: the coil current rises or
// falls exponentially, or alternates, the magnet's flux through the ring
// follows it, and the ring's current, held back by its inductance, pushes or
// pulls the ring, which is held or hangs free on its thread.

// A pole face of about 1.5 T: the strength q_inf of each of the ten poles at full current.
inline constexpr double FullPoleStrength = 100; // A m
// The time course covers ten time constants of the coil from the switching,
// ten periods of the alternating current, or 2 s of the ring hanging free.
inline constexpr double CourseLengthInTau = 10;
inline constexpr double CourseLengthInPeriods = 10;
inline constexpr double FreeCourseLength = 2; // s
// The courses' samples: 1000 intervals for the held ring, 100 a period under
// alternating current, and at least 2000 for the free ring.
inline constexpr int DefaultCourseIntervals = 1000;
inline constexpr int SamplesPerPeriod = 100;
inline constexpr int LeastFreeCourseIntervals = 2000;

// The selections the experiment depends on.
struct ExperimentSettings {
    bool SwitchOn = true;
    bool LargeDbDt = true; // "groß": tau = 10 ms; "klein": 20 ms
    bool Reversed = false;
    int MagnetPosition = DefaultMagnetPosition;
    RingMaterial Ring = DefaultRingMaterial;
    CoilDrive Drive = CoilDrive::Direct;   // SwitchOn and LargeDbDt only count for direct current
    int Frequency = DefaultDriveFrequency; // Hz, for alternating current
    bool RingFree = false;                 // hanging free on its thread instead of held

    bool operator==(const ExperimentSettings&) const = default;
};

// The window's selections with the ring of the caller's choice, held under
// direct current, or with the drive and suspension of its choice too.
ExperimentSettings ExperimentFrom(const SceneSettings& scene, RingMaterial ring);
ExperimentSettings ExperimentFrom(const SceneSettings& scene, RingMaterial ring, CoilDrive drive, int frequency,
                                  bool ringFree);

// Whether the ring of these settings moves: it hangs free and has a mass (the
// superconducting ring, whose material the model leaves open, stays held).
bool RingMoves(const ExperimentSettings& settings);

// Everything the experiment shows at one instant.
struct TimeSample {
    double time;         // t, s
    double coilCurrent;  // i, of its final value
    double magnetFlux;   // Phi_m, Wb, positive towards the magnet
    double ringFlux;     // Phi = Phi_m + L I, Wb
    double ringCurrent;  // I, A, positive where its own field inside the ring points towards the magnet
    double force;        // F, N, positive where it pushes the ring away from the magnet
    double position = 0; // x, m, of the free ring, positive away from the magnet
    double velocity = 0; // dx/dt, m/s
    double supplied = 0; // the energy the magnet has given the ring, J
    double heat = 0;     // the Joule heat, J
};

class InductionExperiment {
public:
    explicit InductionExperiment(const ExperimentSettings& settings);

    const ExperimentSettings& Settings() const { return settings_; }
    double Tau() const { return tau_; } // the coil's time constant, s
    double Duration() const;
    int Intervals() const; // how many equal intervals the course is sampled in
    const CoilCurrentCourse& Coil() const { return coil_; }
    const RingCircuit& Circuit() const { return circuit_; }
    const MagnetCoupling& Coupling() const { return coupling_; }
    // The superconducting ring, whose material and so whose mass the model
    // leaves open, stays held; so do all rings unless they hang free.
    bool RingMoves() const;
    std::optional<double> Mass() const; // of a ring that moves, kg
    // The course integrated step by step: every course but the held ring's
    // under direct current, which has its closed form. Null for that one.
    const RingMotion* Motion() const { return motion_.get(); }

    double CoilCurrent(double t) const;
    double PoleStrength(double t) const;
    double MagnetFlux(double t) const;
    double RingCurrent(double t) const;
    double RingFlux(double t) const;
    double Force(double t) const;
    double Position(double t) const;
    double SuppliedEnergy(double t) const; // integral of -I G q' dt, J
    double JouleHeat(double t) const;      // integral of R I^2 dt, J
    TimeSample At(double t) const;

    // When |I| is largest within the course: where dI/dt = 0, or at its end
    // for a ring without resistance, whose current only grows; in an
    // integrated course the stored instant of the largest |I|.
    double PeakTime() const;

private:
    double Polarity() const { return settings_.Reversed ? -1 : 1; }
    RingState StateAt(double t) const;
    double ClosedFormPeakTime() const;

    ExperimentSettings settings_;
    double tau_;
    RingCircuit circuit_;
    MagnetCoupling coupling_;
    CoilCurrentCourse coil_;
    double poleRate_; // dq/dt at t = 0 of direct current, A m/s
    std::shared_ptr<const RingMotion> motion_;
    double peakTime_ = 0;
};

} // namespace induktar

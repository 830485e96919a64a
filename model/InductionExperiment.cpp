// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/InductionExperiment.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

constexpr double LargeDbDtTau = 0.010; // s
constexpr double SmallDbDtTau = 0.020; // s

// (1 - e^-x) / x, which is 1 at x = 0.
double Relaxed(double x)
{
    return x == 0 ? 1 : -std::expm1(-x) / x;
}

// The integral of e^(-c s) ds over 0 .. t: t (1 - e^(-c t)) / (c t).
double Relaxation(double rate, double t)
{
    return t * Relaxed(rate * t);
}

} // namespace

ExperimentSettings ExperimentFrom(const SceneSettings& scene, RingMaterial ring)
{
    return {scene.SwitchOn, scene.LargeDbDt, scene.Reversed, scene.MagnetPosition, ring};
}

ExperimentSettings ExperimentFrom(const SceneSettings& scene, RingMaterial ring, CoilDrive drive, int frequency,
                                  bool ringFree)
{
    return {scene.SwitchOn, scene.LargeDbDt, scene.Reversed, scene.MagnetPosition, ring, drive, frequency, ringFree};
}

InductionExperiment::InductionExperiment(const ExperimentSettings& settings)
    : settings_(settings),
      tau_(settings.LargeDbDt ? LargeDbDtTau : SmallDbDtTau),
      circuit_(RingCircuitOf(settings.Ring)),
      coupling_(MagnetCouplingAt(settings.MagnetPosition)),
      coil_{settings.Drive, settings.SwitchOn, tau_, settings.Frequency},
      poleRate_(Polarity() * (settings.SwitchOn ? 1 : -1) * FullPoleStrength / tau_)
{
    if (settings.Drive == CoilDrive::Direct && !RingMoves()) {
        peakTime_ = ClosedFormPeakTime();
        return;
    }
    const RingEquations equations{coil_,    Polarity() * FullPoleStrength,
                                  circuit_, settings.Ring != RingMaterial::Slotted,
                                  Mass(),   settings.MagnetPosition};
    motion_ = std::make_shared<const RingMotion>(equations, Duration(), Intervals());
    const std::vector<RingState>& stored = motion_->Stored();
    const auto peak = std::max_element(stored.begin(), stored.end(), [](const RingState& a, const RingState& b) {
        return std::abs(a.current) < std::abs(b.current);
    });
    peakTime_ = motion_->Spacing() * static_cast<double>(peak - stored.begin());
}

bool RingMoves(const ExperimentSettings& settings)
{
    return settings.RingFree && RingMass(settings.Ring).has_value();
}

bool InductionExperiment::RingMoves() const
{
    return induktar::RingMoves(settings_);
}

std::optional<double> InductionExperiment::Mass() const
{
    return RingMoves() ? RingMass(settings_.Ring) : std::nullopt;
}

double InductionExperiment::Duration() const
{
    if (RingMoves()) {
        return FreeCourseLength;
    }
    return settings_.Drive == CoilDrive::Alternating ? CourseLengthInPeriods / settings_.Frequency
                                                     : CourseLengthInTau * tau_;
}

// 100 samples a period under alternating current; the free ring at least 2000.
int InductionExperiment::Intervals() const
{
    const int alternating = settings_.Drive == CoilDrive::Alternating
                                ? static_cast<int>(std::lround(SamplesPerPeriod * settings_.Frequency * Duration()))
                                : 0;
    return std::max(alternating, RingMoves() ? LeastFreeCourseIntervals : DefaultCourseIntervals);
}

RingState InductionExperiment::StateAt(double t) const
{
    return motion_->At(t);
}

double InductionExperiment::CoilCurrent(double t) const
{
    return coil_.At(t);
}

// q = +-q_inf i, negative with the polarity reversed.
double InductionExperiment::PoleStrength(double t) const
{
    return Polarity() * FullPoleStrength * CoilCurrent(t);
}

// Phi_m = q G(x).
double InductionExperiment::MagnetFlux(double t) const
{
    if (motion_) {
        return PoleStrength(t) * motion_->CouplingAt(StateAt(t).position).flux;
    }
    return PoleStrength(t) * coupling_.flux;
}

// L dI/dt + R I = -dPhi_m/dt = -G q'(0) e^(-t/tau) with I(0) = 0 gives
//   I = -(G q'(0) / L) t e^(-t/tau) (1 - e^-x) / x,  x = t (R/L - 1/tau),
// which is (e^(-t/tau) - e^(-t/T)) times a constant for T = L/R, and
// -(Phi_m(t) - Phi_m(0)) / L without resistance. The cut ring carries none.
double InductionExperiment::RingCurrent(double t) const
{
    if (settings_.Ring == RingMaterial::Slotted) {
        return 0;
    }
    if (motion_) {
        return StateAt(t).current;
    }
    const double inverseT = circuit_.resistance / circuit_.inductance;
    const double x = t * (inverseT - 1 / tau_);
    return -(coupling_.flux * poleRate_ / circuit_.inductance) * t * std::exp(-t / tau_) * Relaxed(x);
}

// Phi = Phi_m + L I.
double InductionExperiment::RingFlux(double t) const
{
    return MagnetFlux(t) + circuit_.inductance * RingCurrent(t);
}

// The ring feels F_x = I dPhi_m/dx = I q dG/dx towards the magnet; F = -F_x
// pushes it away: I q dG/dx with x counted away from the magnet.
double InductionExperiment::Force(double t) const
{
    if (motion_) {
        return At(t).force;
    }
    return -RingCurrent(t) * PoleStrength(t) * coupling_.slope;
}

double InductionExperiment::Position(double t) const
{
    return motion_ ? StateAt(t).position : 0;
}

// With I = K (e^(-a t) - e^(-b t)), a = 1/tau, b = R/L, K = -G q'(0) / (L (b - a))
// and -G q' = -G q'(0) e^(-a t):
//   integral of -I G q' dt = -G q'(0) K (E(2a) - E(a + b)),  E(c) = integral of e^(-c s) ds.
// No ring has L/R = tau, where K is unbounded and the difference vanishes.
double InductionExperiment::SuppliedEnergy(double t) const
{
    if (motion_) {
        return StateAt(t).supplied;
    }
    if (settings_.Ring == RingMaterial::Slotted) {
        return 0;
    }
    const double a = 1 / tau_;
    const double b = circuit_.resistance / circuit_.inductance;
    const double drive = -coupling_.flux * poleRate_;
    const double k = drive / (circuit_.inductance * (b - a));
    return drive * k * (Relaxation(2 * a, t) - Relaxation(a + b, t));
}

// integral of R I^2 dt = R K^2 (E(2a) - 2 E(a + b) + E(2b)), in the terms above.
double InductionExperiment::JouleHeat(double t) const
{
    if (motion_) {
        return StateAt(t).heat;
    }
    if (settings_.Ring == RingMaterial::Slotted || circuit_.resistance == 0) {
        return 0;
    }
    const double a = 1 / tau_;
    const double b = circuit_.resistance / circuit_.inductance;
    const double k = -coupling_.flux * poleRate_ / (circuit_.inductance * (b - a));
    return circuit_.resistance * k * k * (Relaxation(2 * a, t) - 2 * Relaxation(a + b, t) + Relaxation(2 * b, t));
}

// Phi_m = q G(x), Phi = Phi_m + L I, F = I q dG/dx with x away from the magnet.
TimeSample InductionExperiment::At(double t) const
{
    if (!motion_) {
        return {t, CoilCurrent(t),    MagnetFlux(t), RingFlux(t), RingCurrent(t), Force(t), 0,
                0, SuppliedEnergy(t), JouleHeat(t)};
    }
    const RingState state = StateAt(t);
    const double q = PoleStrength(t);
    const DisplacedCoupling coupling = motion_->CouplingAt(state.position);
    const double current = settings_.Ring == RingMaterial::Slotted ? 0 : state.current;
    return {t,
            CoilCurrent(t),
            q * coupling.flux,
            q * coupling.flux + circuit_.inductance * current,
            current,
            current * q * coupling.slopeAway,
            state.position,
            state.velocity,
            state.supplied,
            state.heat};
}

double InductionExperiment::PeakTime() const
{
    return peakTime_;
}

// dI/dt = 0 where e^(-t/tau)/tau = e^(-t/T)/T: t* = tau T ln(tau/T) / (tau - T)
// = tau ln(u) / (u - 1) with u = tau/T, tau itself for u = 1.
double InductionExperiment::ClosedFormPeakTime() const
{
    if (settings_.Ring == RingMaterial::Slotted) {
        return 0;
    }
    const double u = tau_ * circuit_.resistance / circuit_.inductance;
    if (u == 0) {
        return Duration();
    }
    const double peak = u == 1 ? tau_ : tau_ * std::log(u) / (u - 1);
    return std::min(peak, Duration());
}

} // namespace induktar

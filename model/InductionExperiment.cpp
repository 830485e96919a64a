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

} // namespace

ExperimentSettings ExperimentFrom(const SceneSettings& scene, RingMaterial ring)
{
    return {scene.SwitchOn, scene.LargeDbDt, scene.Reversed, scene.MagnetPosition, ring};
}

InductionExperiment::InductionExperiment(const ExperimentSettings& settings)
    : settings_(settings),
      tau_(settings.LargeDbDt ? LargeDbDtTau : SmallDbDtTau),
      circuit_(RingCircuitOf(settings.Ring)),
      coupling_(MagnetCouplingAt(settings.MagnetPosition)),
      poleRate_((settings.Reversed ? -1 : 1) * (settings.SwitchOn ? 1 : -1) * FullPoleStrength / tau_)
{
}

// Switching on i = 1 - e^(-t/tau), switching off i = e^(-t/tau).
double InductionExperiment::CoilCurrent(double t) const
{
    return settings_.SwitchOn ? -std::expm1(-t / tau_) : std::exp(-t / tau_);
}

// q = +-q_inf i, negative with the polarity reversed.
double InductionExperiment::PoleStrength(double t) const
{
    return (settings_.Reversed ? -1 : 1) * FullPoleStrength * CoilCurrent(t);
}

// Phi_m = q G.
double InductionExperiment::MagnetFlux(double t) const
{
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
    const double inverseT = circuit_.resistance / circuit_.inductance;
    const double x = t * (inverseT - 1 / tau_);
    return -(coupling_.flux * poleRate_ / circuit_.inductance) * t * std::exp(-t / tau_) * Relaxed(x);
}

// Phi = Phi_m + L I.
double InductionExperiment::RingFlux(double t) const
{
    return MagnetFlux(t) + circuit_.inductance * RingCurrent(t);
}

// The ring, held, feels F_x = I dPhi_m/dx = I q dG/dx towards the magnet; F = -F_x.
double InductionExperiment::Force(double t) const
{
    return -RingCurrent(t) * PoleStrength(t) * coupling_.slope;
}

TimeSample InductionExperiment::At(double t) const
{
    return {t, CoilCurrent(t), MagnetFlux(t), RingFlux(t), RingCurrent(t), Force(t)};
}

// dI/dt = 0 where e^(-t/tau)/tau = e^(-t/T)/T: t* = tau T ln(tau/T) / (tau - T)
// = tau ln(u) / (u - 1) with u = tau/T, tau itself for u = 1.
double InductionExperiment::PeakTime() const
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

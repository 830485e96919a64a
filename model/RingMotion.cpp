// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/RingMotion.h"

#include "model/MagnetCoupling.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

constexpr double StepsPerRingTime = 20;
constexpr double StepsPerCoilTime = 400;

// The longest step: a twentieth of L/R, a 400th of the drive's period or tau.
double LongestStep(const RingEquations& e)
{
    const double coil = e.coil.drive == CoilDrive::Alternating ? 1.0 / e.coil.frequency : e.coil.tau;
    double step = coil / StepsPerCoilTime;
    if (e.closed && e.circuit.resistance > 0) {
        step = std::min(step, e.circuit.TimeConstant() / StepsPerRingTime);
    }
    return step;
}

// The held ring's coupling, with its slope counted away from the magnet.
DisplacedCoupling RestCoupling(int magnetPosition)
{
    const MagnetCoupling coupling = MagnetCouplingAt(magnetPosition);
    return {coupling.flux, -coupling.slope};
}

RingState Plus(const RingState& y, double h, const RingState& slope)
{
    return {y.current + h * slope.current,   y.position + h * slope.position, y.velocity + h * slope.velocity,
            y.supplied + h * slope.supplied, y.heat + h * slope.heat,         y.impulse + h * slope.impulse};
}

} // namespace

RingMotion::RingMotion(const RingEquations& equations, double duration, int intervals)
    : equations_(equations),
      rest_(RestCoupling(equations.magnetPosition)),
      spacing_(duration / intervals),
      longestStep_(LongestStep(equations))
{
    if (equations.mass) {
        profile_.emplace(equations.magnetPosition);
    }
    stored_.reserve(static_cast<std::size_t>(intervals) + 1);
    RingState y{0, 0, 0, 0, 0, 0};
    stored_.push_back(y);
    for (int k = 0; k < intervals; ++k) {
        y = Advance(spacing_ * k, y, spacing_);
        stored_.push_back(y);
    }
}

DisplacedCoupling RingMotion::CouplingAt(double x) const
{
    return profile_ ? profile_->At(x) : rest_;
}

// The right-hand sides: I' = (-G q' - q G_x x' - R I) / L, x' = v,
// v' = (F - m g x / l) / m with F = I q G_x, and the integrands of the
// energy the magnet supplies, -I G q', of the heat, R I^2, and of the impulse, F.
RingState RingMotion::Slope(double t, const RingState& y) const
{
    const RingEquations& e = equations_;
    const double q = e.amplitude * e.coil.At(t);
    const double rate = e.amplitude * e.coil.Rate(t);
    const DisplacedCoupling g = CouplingAt(y.position);
    const double current = e.closed ? y.current : 0;
    const double emf = -g.flux * rate - q * g.slopeAway * y.velocity;
    const double resistance = e.closed ? e.circuit.resistance : 0;
    const double force = current * q * g.slopeAway;
    RingState slope{0, 0, 0, -current * g.flux * rate, resistance * current * current, force};
    if (e.closed) {
        slope.current = (emf - resistance * current) / e.circuit.inductance;
    }
    if (e.mass) {
        slope.position = y.velocity;
        slope.velocity = force / *e.mass - Gravity * y.position / ThreadLength;
    }
    return slope;
}

// y(t + h) = y + h (k1 + 2 k2 + 2 k3 + k4) / 6.
RingState RingMotion::Step(double t, const RingState& y, double h) const
{
    const RingState k1 = Slope(t, y);
    const RingState k2 = Slope(t + h / 2, Plus(y, h / 2, k1));
    const RingState k3 = Slope(t + h / 2, Plus(y, h / 2, k2));
    const RingState k4 = Slope(t + h, Plus(y, h, k3));
    RingState sum = k1;
    sum = Plus(sum, 2, k2);
    sum = Plus(sum, 2, k3);
    sum = Plus(sum, 1, k4);
    return Plus(y, h / 6, sum);
}

// From t over `span` in the fewest equal steps no longer than the longest.
RingState RingMotion::Advance(double t, RingState y, double span) const
{
    const int steps = static_cast<int>(std::ceil(span / longestStep_ - 1e-9));
    const double h = steps > 0 ? span / steps : 0;
    for (int k = 0; k < steps; ++k) {
        y = Step(t + h * k, y, h);
    }
    return y;
}

RingState RingMotion::At(double t) const
{
    const double last = static_cast<double>(stored_.size() - 1);
    const double index = std::clamp(std::floor(t / spacing_), 0.0, last);
    const auto k = static_cast<std::size_t>(index);
    const double start = spacing_ * index;
    return Advance(start, stored_[k], std::max(0.0, t - start));
}

} // namespace induktar

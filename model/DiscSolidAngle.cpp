// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/DiscSolidAngle.h"

#include <cmath>
#include <numbers>

namespace induktar {

namespace {

// The integrands are smooth and periodic, so the trapezoidal rule converges
// geometrically: 16 points already give twelve digits for the magnet's poles.
constexpr int AngleSamples = 64;

// The integral of f(rho^2) once round the rim, by the trapezoidal rule.
template <class Integrand>
double AroundTheRim(double s, double a, Integrand integrand)
{
    const double step = 2 * std::numbers::pi / AngleSamples;
    double sum = 0;
    for (int k = 0; k < AngleSamples; ++k) {
        const double theta = step * k;
        const double sine = std::sin(theta);
        const double rho = -s * std::cos(theta) + std::sqrt(a * a - s * s * sine * sine);
        sum += integrand(rho * rho);
    }
    return sum * step;
}

} // namespace

double DiscSolidAngle(double d, double s, double a)
{
    return AroundTheRim(s, a, [d](double rhoSquared) { return 1 - d / std::sqrt(d * d + rhoSquared); });
}

double DiscSolidAngleSlope(double d, double s, double a)
{
    return -AroundTheRim(s, a, [d](double rhoSquared) {
        const double squared = d * d + rhoSquared;
        return rhoSquared / (squared * std::sqrt(squared));
    });
}

} // namespace induktar

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CompleteElliptic.h"

#include <cmath>
#include <numbers>

namespace induktar {

namespace {

// The means agree to the last bits after five or six rounds for m up to 0.99.
constexpr int MostRounds = 12;

} // namespace

CompleteEllipticIntegrals CompleteEllipticOf(double m)
{
    double a = 1.0;
    double b = std::sqrt(1.0 - m);
    double weight = 0.5;
    double sum = weight * m;
    for (int round = 0; round < MostRounds && a - b > 1e-16 * a; ++round) {
        const double c = (a - b) / 2;
        const double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
        weight *= 2;
        sum += weight * c * c;
    }
    const double k = std::numbers::pi / (2 * a);
    return {k, k * (1.0 - sum)};
}

} // namespace induktar

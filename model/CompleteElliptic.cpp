// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CompleteElliptic.h"

#include <cmath>
#include <numbers>

namespace induktar {

namespace {

// A round whose c is below this share of the mean leaves the next mean within
// c^2 / 2 of the limit: every digit of a double. Five rounds for m up to 0.9.
constexpr double LastRoundGap = 1e-9;
constexpr int MostRounds = 12;

} // namespace

CompleteEllipticIntegrals CompleteEllipticOf(double m)
{
    double a = 1.0;
    double b = std::sqrt(1.0 - m);
    double weight = 0.5;
    double sum = weight * m;
    // In double the means may settle a unit in the last place apart, so the
    // rounds end by c, not by a == b.
    for (int round = 0; round < MostRounds; ++round) {
        const double c = (a - b) / 2;
        const double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
        weight *= 2;
        sum += weight * c * c;
        if (c <= LastRoundGap * a) {
            break;
        }
    }
    const double k = std::numbers::pi / (2 * a);
    return {k, k * (1.0 - sum)};
}

} // namespace induktar

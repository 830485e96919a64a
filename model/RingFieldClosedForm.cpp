// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/RingFieldClosedForm.h"

#include "model/CompleteElliptic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace induktar {

namespace {

// Nearer the wire than this share of the radius the sum is taken.
constexpr double SumNearWire = 0.4;
// Below this m, ((2 - m) E - 2 (1 - m) K) loses more than three digits; its series converges by m a term.
constexpr double SeriesBelow = 0.1;
constexpr int MostSeriesTerms = 60;

double TSeries(double m)
{
    double sum = 0;
    double rising = 1;                    // (3/2)_j / j!
    double weight = std::numbers::pi / 2; // (pi/2) C(2j, j) / 4^j
    double power = 1;
    for (int j = 1; j <= MostSeriesTerms; ++j) {
        rising *= (0.5 + j) / j;
        weight *= (2.0 * j - 1) / (2.0 * j);
        power *= m;
        const double term = rising * power * weight * j / (j + 1);
        sum += term;
        if (term < 1e-17 * sum) {
            break;
        }
    }
    return sum;
}

// (I0, I1) of one loop of radius a at (x, y) in the drawing plane.
std::array<double, 2> LoopIntegrals(double x, double y, double a)
{
    const double big = x * x + y * y + a * a;
    const double cross = 2 * a * std::abs(y);
    const double m = 2 * cross / (big + cross);
    const CompleteEllipticIntegrals ke = CompleteEllipticOf(m);
    const double root = std::sqrt(big + cross);
    const double i0 = 4 * ke.E / ((big - cross) * root);
    const double t = m < SeriesBelow ? TSeries(m) : ((2 - m) * ke.E - 2 * (1 - m) * ke.K) / (m * (1 - m));
    const double i1 = std::copysign(4 * t / ((big + cross) * root), y);
    return {i0, i1};
}

} // namespace

BasicFieldVector<double> RingFieldClosedForm(double X, double Y, const BasicFieldParameters<double>& params)
{
    const double a = Constant<double>(RingRadiusParts);
    const double spacing = Constant<double>(LoopSpacingParts);
    // The wire of the nearest loop crosses the plane at (x of the loop, +-a).
    const double nearestX = std::max(std::abs(X) - spacing, 0.0);
    const double toWire = std::abs(std::abs(Y) - a);
    if (nearestX * nearestX + toWire * toWire < SumNearWire * SumNearWire * a * a) {
        return RingField<double>(X, Y, params);
    }
    const double scale = params.RingCurrentFactor * params.DbDtFactor * params.CurrentSign;
    BasicFieldVector<double> sum;
    for (const double x : {X + spacing, X, X - spacing}) {
        const auto [i0, i1] = LoopIntegrals(x, Y, a);
        sum.x += scale * (Y * i1 - a * i0);
        sum.y += scale * (-x * i1);
    }
    return sum;
}

} // namespace induktar
